// Literals that hold comment openers, quotes, blanks, tabs and line breaks.
#include <cstdio>
#include <string>

/* A block comment with a "quote" and a 'tick'
   over two lines. */
static const char* kRaw = R"x(first line // not a comment
  "quoted" /* not a comment either */

	# not a directive
last)x";

static const std::string kWide = u8R"(a  b)";

int main()
{
    const char quote = '"';      // a double quote as a character
    const char tick = '\'';
    const long big = 1'000'000;  // digit separators
    const int hex = 0x1'FF;
    const double frac = 1'0.5;
    std::string url = "http://example.com/*path*/"; // a URL in a string
    std::string joined = "ab\
cd";
    std::string spaced = "two  blanks\tand a tab";
    std::printf("%s|%s|%c%c|%ld|%d|%.1f\n", kRaw, kWide.c_str(), quote, tick, big, hex, frac);
    std::printf("%s|%s|%s\n", url.c_str(), joined.c_str(), spaced.c_str());
    std::printf("%d\n", (int)sizeof(u8"x" "y"));
    return 0;
}
