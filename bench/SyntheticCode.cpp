/*
 * Builds one file's text in a single growing string. Header and Source emit the opening lines,
 * Body appends randomly chosen blocks until the length reaches the budget, and Finish hands the
 * text over with the wanted line ends. Each block raises blockCount before it asks for names,
 * which keeps names from different blocks apart. An object serves for one file, because neither
 * the text nor the counter is reset.
 */
#include "SyntheticCode.h"

namespace {
// Each word must start with a lowercase ASCII letter, since Sentence capitalises the first one by
// arithmetic.
const std::vector<std::string> synthWords = {
    "buffer", "cache",  "config",  "cursor",   "entry",  "frame", "handle", "index",
    "layout", "ledger", "mapping", "offset",   "parser", "queue", "record", "region",
    "schema", "signal", "slot",    "snapshot", "stream", "token", "update", "vector",
    "the",    "of",     "is",      "when",     "every",  "never", "holds",  "returns",
};
// These end up in line comments, block comments and a raw string, so none may contain the sequence
// that closes a block comment or the raw string, nor end a line with a backslash.
const std::vector<std::string> synthCommentTraps = {
    "see \"notes\" below",         "a path like src/*.cpp", "written as // in the docs",
    "a star and a slash close it", "quote ' stays alone",   "http://example.org/x",
};
} // namespace

SyntheticCode::SyntheticCode(const FileShape& fileShape, Random& generator)
    : shape(fileShape), random(generator) {}

std::string SyntheticCode::Header() {
    const std::string guard = "GEN_" + shape.module + "_H" + std::to_string(shape.id);
    if (shape.useIncludeGuard) {
        Raw("#ifndef " + guard);
        Raw("#define " + guard);
    } else {
        Raw("#pragma once");
    }
    Preamble();
    Body(true);
    if (shape.useIncludeGuard)
        Raw("#endif // " + guard);
    return Finish();
}

std::string SyntheticCode::Source() {
    Preamble();
    Body(false);
    return Finish();
}

void SyntheticCode::Preamble() {
    Raw("// Generated file " + std::to_string(shape.id) + " of module " + shape.module + ".");
    for (const std::string& include : shape.systemIncludes)
        Raw("#include <" + include + ">");
    // About one include in ten has blanks after the #, a valid spelling that a plain search for
    // "#include" would miss.
    for (const std::string& include : shape.quotedIncludes)
        Raw(random.Percent(10) ? "#  include \"" + include + "\"" : "#include \"" + include + "\"");
    Raw("");
}

void SyntheticCode::Body(bool isHeader) {
    Raw("namespace " + shape.module + " {");
    Raw("");
    // At least one block, so that even the smallest file declares something.
    do {
        // The eight kinds are equally likely. The size tested after each block counts the preamble
        // too, but not the carriage returns that Finish adds later.
        switch (random.Between(0, 7)) {
        case 0:
            DocumentedStruct();
            break;
        case 1:
            BlockComment();
            break;
        case 2:
            LiteralClassifier(isHeader);
            break;
        case 3:
            RawStringTable(isHeader);
            break;
        case 4:
            ContinuedMacro();
            break;
        case 5:
            ConfiguredConstant();
            break;
        case 6:
            EnumWithComments();
            break;
        default:
            LoopFunction(isHeader);
            break;
        }
        Raw("");
    } while (text.size() < shape.budget);
    Raw("} // namespace " + shape.module);
}

// Lines end in a bare newline here whatever the shape says; Finish converts them all in one pass.
void SyntheticCode::Line(int depth, const std::string& line) {
    for (int i = 0; i < depth; ++i)
        text += shape.useTabs ? "\t" : "    ";
    text += line;
    text += '\n';
}

void SyntheticCode::Raw(const std::string& line) {
    Line(0, line);
}

// File 12's third block gets names such as Record_f12_3. Repeated calls within a block return the
// same name, which RawStringTable and ConfiguredConstant use.
std::string SyntheticCode::Name(const char* stem) {
    return std::string(stem) + "_f" + std::to_string(shape.id) + "_" + std::to_string(blockCount);
}

std::string SyntheticCode::Sentence() {
    std::string sentence = random.Pick(synthWords);
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    // With the opening word this makes 5 to 12 words, followed in a fifth of the cases by one of
    // the traps.
    const std::size_t length = random.Between(4, 11);
    for (std::size_t i = 0; i < length; ++i)
        sentence += " " + random.Pick(synthWords);
    if (random.Percent(20))
        sentence += "; " + random.Pick(synthCommentTraps);
    return sentence + ".";
}

std::string SyntheticCode::Number() {
    // The group after a separator has three digits, as in 42'137, and the plain form has no
    // leading zero, so it cannot turn into an octal literal. Callers append suffixes such as LL or
    // u, which fit all four forms.
    switch (random.Between(0, 3)) {
    case 0:
        return std::to_string(random.Between(1, 999)) + "'" +
               std::to_string(random.Between(100, 999));
    case 1:
        return "0x" + std::to_string(random.Between(10, 99)) + "'FF";
    case 2:
        return std::to_string(random.Between(0, 99999));
    default:
        return "0b1010'0101";
    }
}

std::string SyntheticCode::Finish() {
    // Moving the text out leaves the object spent, so neither Header nor Source may be called on
    // it again.
    if (!shape.useCrlf)
        return std::move(text);
    std::string crlf;
    // The extra sixteenth covers lines averaging 16 characters or more; shorter ones merely cost a
    // reallocation.
    crlf.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

void SyntheticCode::DocumentedStruct() {
    ++blockCount;
    const std::string name = Name("Record");
    Raw("/// " + Sentence());
    Raw("/// " + Sentence());
    Raw("struct " + name + " {");
    Line(1, "std::size_t count = " + Number() + "; // " + Sentence());
    Line(1, "double ratio = 0.5e-3;");
    // The markers in these two strings are data. A scanner that takes them for comments would lose
    // the closing quote and the rest of the struct.
    Line(1, "const char* label = \"" + name + " // not a comment\";");
    Line(1, "const char* pattern = \"/* neither */ " + random.Pick(synthWords) + "\";");
    Line(1, "char separator = '/';");
    // A double quote inside a character literal must not open a string, or the closing brace would
    // be read as string text.
    Line(1, "char quote = '\"';");
    Raw("};");
}

void SyntheticCode::BlockComment() {
    ++blockCount;
    Raw("/*");
    const std::size_t lines = random.Between(2, 6);
    for (std::size_t i = 0; i < lines; ++i)
        Raw(" * " + Sentence());
    // Neither the quotes nor the // has a meaning here, so the comment still ends at the next
    // line's marker.
    Raw(" * Example: \"" + Name("call") + "(x)\" // inside a block comment");
    Raw(" */");
}

void SyntheticCode::LiteralClassifier(bool isHeader) {
    ++blockCount;
    // Headers are included by several files, so the function is inline there; in a source, static
    // keeps it local.
    Raw(std::string(isHeader ? "inline " : "static ") + "int " + Name("classify") + "(char c) {");
    Line(1, "if (c == '\"') /* a double quote */");
    Line(2, "return 1;");
    // The generated literals are an escaped quote and an escaped backslash, where stopping at the
    // first quote after a backslash would end the literal too early.
    Line(1, "if (c == '\\'' || c == '\\\\')");
    Line(2, "return 2; // quote or backslash");
    Line(1, "if (c == '/' || c == '*')");
    Line(2, "return 3;");
    Line(1, "const int pair = c == ' ' ? '//' : '/*'; // multi-character literals");
    Line(1, "const char* text = \"a /* b */ c // d \\\" e\";");
    Line(1, "const char* url = \"http://example.com/" + random.Pick(synthWords) + "\";");
    Line(1, "return text[0] == c || url[0] == c || pair == c ? 4 : " + Number() + ";");
    Raw("}");
}

void SyntheticCode::RawStringTable(bool isHeader) {
    ++blockCount;
    Raw(std::string(isHeader ? "inline " : "static ") + "const char* " + Name("schema") + "() {");
    Line(1, "return R\"json({");
    Raw("  \"name\": \"" + Name("schema") + "\",");
    Raw("  \"comment\": \"// stays inside the literal\",");
    Raw("  \"block\": \"/* also kept */\",");
    // This line starts in the first column like a real directive but is part of the raw string, so
    // it must be kept as text and no such file is needed.
    Raw("#include \"not_a_directive.h\"");
    Raw("  \"words\": \"" + Sentence() + "\"");
    Raw("})json\";");
    Raw("}");
}

void SyntheticCode::ContinuedMacro() {
    ++blockCount;
    std::string macro = "GEN_CHECK_F" + std::to_string(shape.id) + "_" + std::to_string(blockCount);
    Raw("#define " + macro + "(condition, message) \\");
    // The backslash has to be the last character before the line end to continue the macro. The
    // comment inside uses the block form because a line comment would swallow the joined lines
    // after it.
    Line(1, "do { \\");
    Line(2, "if (!(condition)) { \\");
    Line(3, "static_cast<void>(message); /* \"reported\" */ \\");
    Line(2, "} \\");
    // No backslash here, otherwise the following #define would become part of this macro.
    Line(1, "} while (false)");
    Raw("#define " + macro + "_LIMIT " + Number() + " // " + Sentence());
}

void SyntheticCode::ConfiguredConstant() {
    ++blockCount;
    const std::string feature = "GEN_FEATURE_F" + std::to_string(shape.id);
    // Nothing in this class defines the feature macro, so the #else branch applies unless it is
    // set from outside. Both branches declare the same name, which works because only one of them
    // is compiled.
    Raw("#if defined(" + feature + ") && " + feature + " > 2");
    Raw("constexpr long long " + Name("limit") + " = 1'000'000LL;");
    Raw("#else");
    Raw("constexpr long long " + Name("limit") + " = " + Number() + "LL;");
    Raw("#endif");
}

void SyntheticCode::EnumWithComments() {
    ++blockCount;
    Raw("enum class " + Name("Kind") + " {");
    const std::size_t values = random.Between(3, 8);
    // The index suffix keeps enumerators distinct when a word is drawn twice.
    for (std::size_t i = 0; i < values; ++i)
        Line(1, random.Pick(synthWords) + "_" + std::to_string(i) + " = " + std::to_string(i) +
                    ", // " + Sentence());
    Raw("};");
}

void SyntheticCode::LoopFunction(bool isHeader) {
    ++blockCount;
    Raw("/// " + Sentence());
    // In a source this function has external linkage, unlike the static ones above, so its unique
    // name is what prevents a clash when linking.
    Raw(std::string(isHeader ? "inline " : "") + "std::size_t " + Name("count") +
        "(const std::string& text) {");
    Line(1, "std::size_t found = 0;");
    Line(1, "for (std::size_t i = 0; i < text.size(); ++i) {");
    Line(2, "if (text[i] == '\\n' || text.compare(i, 2, \"//\") == 0)");
    Line(3, "++found; /* lines and markers */");
    Line(1, "}");
    Line(1, "return found * " + Number() + "u;");
    Raw("}");
}
