/*
 * Sends each message through one process-wide sink. Info, Warning and Error all end in Write,
 * which shares a mutex with SetSink, so a swap never overlaps a message being written.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine
{
namespace
{
void StderrSink(LogLevel level, std::string_view message)
{
    // The precision arguments are needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(Log::LevelName(level).size()), Log::LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
}

// The sink may be swapped by tests while a service thread writes; the mutex keeps that safe.
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

LogSink& CurrentSink()
{
    // Built on first use, so logging also works during static initialisation.
    static LogSink sink = StderrSink;
    return sink;
}
} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Information, message);
}

void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    const std::lock_guard lock(SinkMutex());
    // Runs under the lock, which is not recursive: a sink must not call Log's writing methods or
    // SetSink.
    CurrentSink()(level, message);
}

LogSink Log::SetSink(LogSink sink)
{
    const std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(CurrentSink());
    // An empty std::function would throw when called, hence the fallback.
    CurrentSink() = sink ? std::move(sink) : LogSink(StderrSink);
    return previous;
}

std::string_view Log::LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Information:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}
} // namespace engine
