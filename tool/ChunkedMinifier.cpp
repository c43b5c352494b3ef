#include "ChunkedMinifier.h"

#include "CharacterClass.h"
#include "CodeLexer.h"
#include "DirectiveLines.h"
#include "Minify.h"
#include "Status.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

/// The line each chunk but the first is minified behind: it stands for the directive line that
/// ends the chunk before, and minifies to its '#' alone.
constexpr std::string_view chunkedMinifyLead = "#\n";

/// Whether `line` (from its '#' in column 0 to just before its line break) can end a chunk: no
/// character of it may open a comment, a literal or a trigraph, splice it on or stand for a line
/// end, and no blank may stand before its line break, where the minifier looks at what follows.
bool ChunkedMinifyCanEndChunk(const std::string_view line) {
    if (line.empty() || line.front() != '#') {
        return false;
    }
    for (const char c : line) {
        if (c == '/' || c == '"' || c == '\'' || c == '\\' || c == '?' || c == '\r') {
            return false;
        }
    }
    const char last = line.back();
    return last > ' ' && last != '\x7f';
}

/// Whether the line break at `lineBreak` continues its line, read with or without the carriage
/// returns: the line after it would go on with that one.
bool ChunkedMinifyEndsSplicedLine(const std::string& text, const std::size_t lineBreak) {
    const std::size_t before =
        lineBreak > 0 && text[lineBreak - 1] == '\r' ? lineBreak - 1 : lineBreak;
    return before > 0 && text[before - 1] == '\\';
}

/// `text` with every carriage return that no line feed follows turned into one.
std::string ChunkedMinifyLineFed(const std::string& text) {
    std::string lineFed = text;
    for (std::size_t at = lineFed.find('\r'); at != std::string::npos;
         at = lineFed.find('\r', at + 1)) {
        if (at + 1 == lineFed.size() || lineFed[at + 1] != '\n') {
            lineFed[at] = '\n';
        }
    }
    return lineFed;
}

/// Whether `lines`, lexed from a text, end with a directive of its own that begins at
/// `lastLine`, so that the text after it starts outside every comment and literal.
bool ChunkedMinifyEndsInOwnDirective(const DirectiveLines& lines, const std::size_t lastLine) {
    if (lines.directives.empty()) {
        return false;
    }
    const DirectiveLines::Directive& last = lines.directives.back();
    return !last.continuesEarlierDirective && !last.startsInsideComment &&
           last.commentPastEnd == DirectiveLines::npos && lines.ToRaw(last.textBegin) == lastLine;
}

/// Where the directive `directive` of `lines` holds the character at `raw` of the text they were
/// lexed from; npos when it holds none there (the character is in a comment, or not on it).
std::size_t ChunkedMinifyDirectiveTextAt(const DirectiveLines& lines,
                                         const DirectiveLines::Directive& directive,
                                         const std::size_t raw) {
    std::size_t low = directive.textBegin;
    std::size_t high = directive.textBegin + (directive.end - directive.begin);
    // The raw positions of a directive's characters ascend.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (lines.ToRaw(middle) < raw) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    const std::size_t end = directive.textBegin + (directive.end - directive.begin);
    return low < end && lines.ToRaw(low) == raw ? low : std::string::npos;
}

/// Whether `line` holds nothing that could begin or end a literal or a comment, or splice.
bool ChunkedMinifyIsPlainCode(const std::string_view line) {
    return line.find_first_of("\"'/\\?\r") == std::string_view::npos;
}

/// Whether every splice of `text` stands on a directive line of `lines`, lexed from it. The
/// minifier joins the lines of a splice elsewhere, and the joined text may lex otherwise (a raw
/// string's prefix and quote may meet), even past the end of the chunk. A backslash before a
/// carriage return and a line feed splices only once the return is gone, after the first stage
/// found the comments: it must read alike whether it splices or not. It stands after a blank
/// that ends the token before it, on a directive line outside comments and literals, or on a
/// line that such a backslash continues and that holds plain code up to it.
bool ChunkedMinifySplicesOnlyInDirectives(const std::string_view text,
                                          const DirectiveLines& lines) {
    std::size_t directive = 0;
    const auto rawEnd = [&lines](const DirectiveLines::Directive& d) {
        // Short of a comment the directive ends in, which only makes this stricter.
        return lines.ToRaw(d.textBegin + (d.end - d.begin) - 1) + 1;
    };
    // Where the line begins that the last backslash before a carriage return continues.
    std::size_t continued = std::string::npos;
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
        const bool splices = at + 1 < text.size() && text[at + 1] == '\n';
        const bool splicesOnceReturnIsGone =
            at + 2 < text.size() && text[at + 1] == '\r' && text[at + 2] == '\n';
        if (!splices && !splicesOnceReturnIsGone) {
            continue;
        }
        while (directive < lines.directives.size() && rawEnd(lines.directives[directive]) <= at) {
            ++directive;
        }
        const bool onDirective = directive < lines.directives.size() &&
                                 lines.ToRaw(lines.directives[directive].textBegin) <= at;
        if (splices) {
            if (!onDirective) {
                return false;
            }
            continue;
        }
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const bool readsAlike =
            at > 0 && CharacterClass::IsBlank(text[at - 1]) &&
            (lineStart == continued
                 ? ChunkedMinifyIsPlainCode(text.substr(lineStart, at - lineStart))
                 : onDirective && [&]() {
                       const std::size_t held =
                           ChunkedMinifyDirectiveTextAt(lines, lines.directives[directive], at);
                       return held != std::string::npos && !lines.IsInLiteral(held);
                   }());
        if (!readsAlike) {
            return false;
        }
        continued = at + 3;
    }
    return true;
}

/// Whether the minifier reads the line at `lastLine`, the last of `text`, as a directive of its
/// own in every stage. It reads a carriage return that no line feed follows as a line end. Its
/// first stage finds the comments with the other ones still there; the later stages read the
/// text without them, where a backslash before one splices its line to the next: only a text
/// whose every such backslash reads alike both ways is read here, once.
bool ChunkedMinifyEndsInDirective(const std::string& text, const std::size_t lastLine) {
    bool hasLoneReturn = false;
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n') {
            hasLoneReturn = true;
            break;
        }
    }
    const std::string lineFed = hasLoneReturn ? ChunkedMinifyLineFed(text) : std::string();
    const std::string_view read = hasLoneReturn ? std::string_view(lineFed) : text;
    // The last line holds no carriage return, so it ends the line-fed text as well.
    const DirectiveLines lines = CodeLexer::LexDirectives(read);
    return ChunkedMinifyEndsInOwnDirective(lines, read.size() - (text.size() - lastLine)) &&
           ChunkedMinifySplicesOnlyInDirectives(read, lines);
}

} // namespace

ChunkedMinifier::ChunkedMinifier(Drain handOn, const unsigned threads,
                                 const std::size_t smallestChunk)
    : drain(std::move(handOn)), chunkSize(std::max<std::size_t>(smallestChunk, 1)),
      smallestCut(chunkSize), maxInFlight(std::size_t{2} * std::max(threads, 1U)) {
    for (unsigned started = 1; started < threads; ++started) {
        try {
            workers.emplace_back([this]() { Work(); });
        } catch (const std::system_error&) {
            break; // the threads started, the appending one among them, do the work
        }
    }
}

ChunkedMinifier::~ChunkedMinifier() {
    StopWorkers();
}

void ChunkedMinifier::Append(const std::string_view part) {
    pending.append(part);
    CutWhereItCan();
}

void ChunkedMinifier::Finish() {
    // A cut given up while the last chunks are done brings their text back to be cut anew.
    do {
        CutWhereItCan();
        const bool holdsText = pendingIsFirst || pending.size() > chunkedMinifyLead.size();
        if (holdsText) {
            auto chunk = std::make_unique<Chunk>();
            chunk->isFirst = pendingIsFirst;
            chunk->text = std::move(pending);
            Dispatch(std::move(chunk));
        }
        pending.clear();
        DrainDone(true);
    } while (!pending.empty());
}

void ChunkedMinifier::CutWhereItCan() {
    for (;;) {
        const std::size_t lastLine = FindCut();
        if (lastLine == std::string::npos) {
            return;
        }
        CutAt(lastLine);
    }
}

std::size_t ChunkedMinifier::FindCut() {
    const std::size_t textStart = pendingIsFirst ? 0 : chunkedMinifyLead.size();
    std::size_t at = std::max(searchFrom, textStart + smallestCut);
    // The line break before a '#' in column 0 stands before `at`, so that a chunk holds at least
    // smallestCut characters of the text.
    at -= 1;
    for (;;) {
        const std::size_t hash = pending.find("\n#", at);
        if (hash == std::string::npos) {
            // The last character may be the line break of a line still to come.
            searchFrom = std::max(at, pending.empty() ? 0 : pending.size() - 1) + 1;
            return std::string::npos;
        }
        const std::size_t lineEnd = pending.find('\n', hash + 1);
        if (lineEnd == std::string::npos) {
            searchFrom = hash + 1;
            return std::string::npos;
        }
        std::string_view line = std::string_view(pending).substr(hash + 1, lineEnd - hash - 1);
        // A carriage return before the line feed goes in every stage.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!ChunkedMinifyEndsSplicedLine(pending, hash) && ChunkedMinifyCanEndChunk(line)) {
            return hash + 1;
        }
        at = lineEnd;
    }
}

void ChunkedMinifier::CutAt(const std::size_t lastLine) {
    const std::size_t cut = pending.find('\n', lastLine) + 1;
    auto chunk = std::make_unique<Chunk>();
    chunk->isFirst = pendingIsFirst;
    chunk->lastLine = lastLine;
    std::string rest;
    rest.reserve(chunkedMinifyLead.size() + (pending.size() - cut) + chunkSize);
    rest.append(chunkedMinifyLead);
    rest.append(pending, cut, std::string::npos);
    pending.resize(cut);
    chunk->text = std::move(pending);
    pending = std::move(rest);
    pendingIsFirst = false;
    searchFrom = 0;
    smallestCut = chunkSize;
    Dispatch(std::move(chunk));
    DrainDone(false);
}

void ChunkedMinifier::Dispatch(std::unique_ptr<Chunk> chunk) {
    Chunk& dispatched = *chunk;
    inFlight.push_back(std::move(chunk));
    if (workers.empty()) {
        // Every chunk before this one is handed on already.
        Run(dispatched, false);
        dispatched.done = true;
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        waiting.push_back(&dispatched);
    }
    workAdded.notify_one();
}

void ChunkedMinifier::DrainDone(const bool waitForAll) {
    while (!inFlight.empty()) {
        Chunk& front = *inFlight.front();
        if (!WaitFor(front, waitForAll || inFlight.size() > maxInFlight)) {
            return;
        }
        if (front.failure) {
            std::rethrow_exception(front.failure);
        }
        if (front.lastLine != std::string::npos && !front.endsCleanly) {
            TakeBackChunks();
            return;
        }
        // A chunk behind the lead line gives that line's '#' first, which the chunk before it
        // wrote already.
        const std::size_t skip = front.isFirst ? 0 : 1;
        if (front.result.size() > skip) {
            drain(std::string_view(front.result).substr(skip));
        }
        inFlight.pop_front();
    }
}

bool ChunkedMinifier::WaitFor(Chunk& chunk, const bool mustWait) {
    std::unique_lock<std::mutex> guard(lock);
    while (!chunk.done) {
        if (!mustWait) {
            return false;
        }
        // Rather than wait idle, this thread minifies a chunk no worker has taken yet.
        if (!waiting.empty()) {
            Chunk* const taken = waiting.front();
            waiting.pop_front();
            guard.unlock();
            RunAndMarkDone(*taken);
            guard.lock();
            continue;
        }
        workDone.wait(guard);
    }
    return true;
}

void ChunkedMinifier::TakeBackChunks() {
    {
        // The chunks no worker has begun are not minified at all: their text goes back too.
        const std::lock_guard<std::mutex> guard(lock);
        for (Chunk* const untouched : waiting) {
            untouched->done = true;
        }
        waiting.clear();
    }
    for (const std::unique_ptr<Chunk>& chunk : inFlight) {
        WaitFor(*chunk, true);
    }
    std::string rest = std::move(inFlight.front()->text);
    const bool restIsFirst = inFlight.front()->isFirst;
    // Twice as far each time, so that a comment that never ends costs no more than twice its
    // length in lexing before it is minified whole.
    smallestCut = 2 * (rest.size() - (restIsFirst ? 0 : chunkedMinifyLead.size()));
    for (std::size_t at = 1; at < inFlight.size(); ++at) {
        rest.append(inFlight[at]->text, chunkedMinifyLead.size(), std::string::npos);
    }
    // Empty once the last chunk has taken it.
    const std::size_t pendingText = pendingIsFirst ? 0 : chunkedMinifyLead.size();
    if (pending.size() > pendingText) {
        rest.append(pending, pendingText, std::string::npos);
    }
    inFlight.clear();
    pending = std::move(rest);
    pendingIsFirst = restIsFirst;
    searchFrom = 0;
}

void ChunkedMinifier::Run(Chunk& chunk, const bool mayBeTakenBack) {
    try {
        if (chunk.lastLine != std::string::npos) {
            chunk.endsCleanly = ChunkedMinifyEndsInDirective(chunk.text, chunk.lastLine);
            if (!chunk.endsCleanly) {
                return; // minified with the rest of the text instead
            }
        }
        // The progress lines are told once, for the whole text, by whoever minifies it.
        RecordingStatus unheard;
        // While a chunk before it may still give its cut up, the text must stay.
        chunk.result = mayBeTakenBack ? Minify::ParseString(chunk.text, unheard)
                                      : Minify::ParseString(std::move(chunk.text), unheard);
    } catch (...) {
        chunk.failure = std::current_exception();
    }
}

void ChunkedMinifier::RunAndMarkDone(Chunk& chunk) {
    Run(chunk, true);
    {
        const std::lock_guard<std::mutex> guard(lock);
        chunk.done = true;
    }
    workDone.notify_all();
}

void ChunkedMinifier::Work() {
    for (;;) {
        Chunk* taken = nullptr;
        {
            std::unique_lock<std::mutex> guard(lock);
            workAdded.wait(guard, [this]() { return stopping || !waiting.empty(); });
            if (stopping) {
                return;
            }
            taken = waiting.front();
            waiting.pop_front();
        }
        RunAndMarkDone(*taken);
    }
}

void ChunkedMinifier::StopWorkers() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    workAdded.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
    workers.clear();
}
