#include <cstdio>
// Each splice joins its lines before the compiler reads the numbers.
int thousand = 1'\
000; char quote = '"'; const char* slashes = "a//b"; // a quote, two slashes
double half = .5'\
0; const char* more = "c//d";
double tenth = .\
1'0; const char* last = "e//f";
int main() {
    std::printf("%d %.2f %.2f %c %s %s %s\n", thousand, half, tenth, quote, slashes, more, last);
    return 0;
}
