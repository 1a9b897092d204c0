/*
 * Performs save writes on a background thread so that the caller need not wait for them. Submit
 * leaves a write in a single waiting slot, Run takes it out and performs it without holding the
 * lock, and Finish blocks until nothing is waiting or under way. Log messages from the thread
 * gather in an outbox, which Deliver empties through the dispatcher, the next Submit or Finish.
 */
#include "game/save_system/SaveWriter.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"

#include <system_error>
#include <utility>

namespace Velmora
{
SaveWriter::SaveWriter(engine::MainThreadDispatcher* dispatcher) : _dispatcher(dispatcher) {}

SaveWriter::~SaveWriter()
{
    // Lets the last write complete before the thread is told to stop. The flag is set under the
    // mutex so that Run cannot miss it between its check and its sleep.
    Finish();
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable())
    {
        _thread.join();
    }
}

void SaveWriter::Submit(Write write)
{
    Deliver(*_outbox);
    if (!_thread.joinable() && !StartThread())
    {
        // Without a thread of its own the writer still writes, on the caller's thread.
        engine::PreferenceStore::Messages messages;
        Perform(write, messages);
        for (const auto& message : messages)
        {
            engine::Log::Write(message.level, message.text);
        }
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // Replaces a write that has not begun: of three submitted during a slow write, only the
        // third is written afterwards.
        _waiting = std::move(write);
    }
    _wake.notify_one();
}

bool SaveWriter::StartThread()
{
    if (_threadRefused)
    {
        return false;
    }
    try
    {
        _thread = std::thread(&SaveWriter::Run, this);
        return true;
    }
    catch (const std::system_error& error)
    {
        engine::Log::Error(std::string("The save writer's thread cannot start (") + error.what() +
                           "): saves are written on the main thread.");
        _threadRefused = true;
        return false;
    }
}

void SaveWriter::Finish()
{
    {
        std::unique_lock lock(_mutex);
        // Both are needed: during a write the slot is already empty and only _busy shows the work.
        _idle.wait(lock, [this] { return !_waiting && !_busy; });
    }
    Deliver(*_outbox);
}

void SaveWriter::Run()
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        _wake.wait(lock, [this] { return _waiting.has_value() || _stopping; });
        // Awake with an empty slot means stopping; a waiting write still goes first.
        if (!_waiting)
        {
            return;
        }
        Write write = std::move(*_waiting);
        _waiting.reset();
        _busy = true;
        lock.unlock();

        engine::PreferenceStore::Messages messages;
        Perform(write, messages);
        if (!messages.empty())
        {
            {
                // Stored before _busy is cleared, so Finish finds the messages of the write it
                // waited for.
                const std::lock_guard outboxLock(_outbox->mutex);
                for (auto& message : messages)
                {
                    _outbox->messages.push_back(std::move(message));
                }
            }
            if (_dispatcher != nullptr)
            {
                // Captures the outbox and not this, so the posted call does not touch the writer.
                _dispatcher->Post([outbox = _outbox] { Deliver(*outbox); });
            }
        }

        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
}

void SaveWriter::Perform(Write& write, engine::PreferenceStore::Messages& messages)
{
    std::string entry;
    if (write.keyText)
    {
        std::string error;
        std::optional<std::string> enciphered = Utility::DESCrypto::EncryptWithKey(write.json, *write.keyText, error);
        if (enciphered)
        {
            entry = std::move(*enciphered);
        }
        else
        {
            // As the cipher does on the main thread: the store keeps the plain text.
            messages.push_back({engine::LogLevel::Error, "Encrypt Exception: " + error});
            entry = std::move(write.json);
        }
    }
    else
    {
        entry = std::move(write.json);
    }
    static_cast<void>(write.store->SetStringReporting(PreferenceSaveLoadHandler::SaveKey, entry, messages));
}

void SaveWriter::Deliver(Outbox& outbox)
{
    engine::PreferenceStore::Messages messages;
    {
        const std::lock_guard lock(outbox.mutex);
        // Swapped out under the lock and logged after it, so logging does not hold up the thread
        // and each message appears once.
        messages.swap(outbox.messages);
    }
    for (const auto& message : messages)
    {
        engine::Log::Write(message.level, message.text);
    }
}
} // namespace Velmora
