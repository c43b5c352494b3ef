/*
 * Three receivers for the same reports: one writes each line to the standard streams at once, one
 * gathers text by kind, and one queues lines with their kind. Only the queue can replay warnings
 * and progress in their original order, since separate texts lose it.
 */
#include "Status.h"

#include <iostream>

ConsoleStatus::ConsoleStatus(const bool verbose) : showsProgress(verbose) {}

void ConsoleStatus::Info(const std::string& line) {
    if (showsProgress) {
        std::cout << line << std::endl;
    }
}

void ConsoleStatus::Warning(const std::string& line) {
    std::cerr << line << std::endl;
}

void ConsoleStatus::Error(const std::string& line) {
    // Progress written before the failure stays in front of it when both streams are one file.
    std::cout.flush();
    std::cerr << line << std::endl;
}

void RecordingStatus::Info(const std::string& line) {
    infos += line + "\n";
}

void RecordingStatus::Warning(const std::string& line) {
    warnings += line + "\n";
}

void RecordingStatus::Error(const std::string& line) {
    errors += line + "\n";
}

void QueuedStatus::Info(const std::string& line) {
    lines.emplace_back(Kind::Info, line);
}

void QueuedStatus::Warning(const std::string& line) {
    lines.emplace_back(Kind::Warning, line);
}

void QueuedStatus::Error(const std::string& line) {
    lines.emplace_back(Kind::Error, line);
}

// Takes no lock, so the thread that fills the queue must be finished first. `to` must be another
// status, because appending to `lines` would invalidate this loop. A second call passes on nothing
// new.
void QueuedStatus::PassOn(Status& to) {
    for (const std::pair<Kind, std::string>& line : lines) {
        switch (line.first) {
        case Kind::Info:
            to.Info(line.second);
            break;
        case Kind::Warning:
            to.Warning(line.second);
            break;
        case Kind::Error:
            to.Error(line.second);
            break;
        }
    }
    lines.clear();
}
