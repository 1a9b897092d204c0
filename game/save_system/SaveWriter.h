#pragma once
// The saved game's background writer: enciphers each save text and commits it to the preference store on a
// thread of its own, so that a write costs the frame only its serialising. Made and owned by
// PreferenceSaveLoadHandler.
//
// Writes leave in the order they are handed in. One waiting write is kept: a newer one replaces it before it
// starts (the newer text holds everything the older one did). Finish() returns once every accepted write is
// durable or has failed. What a write would log (a cipher or store failure: one line per failed write) reaches
// the log on the main thread, with the next frame's posted work or in Finish(), whichever comes first.

#include "engine/storage/PreferenceStore.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine
{
class MainThreadDispatcher;
}

namespace Velmora
{
class SaveWriter
{
  public:
    struct Write
    {
        std::string json;
        // The cipher's key text; none stores the text as it is (the cipher switched off).
        std::optional<std::string> keyText;
        // Must outlive the writer's work: the world's store, which outlives its save handler.
        engine::PreferenceStore* store = nullptr;
    };

    // Without a dispatcher the writer's lines wait for the next Submit() or Finish().
    explicit SaveWriter(engine::MainThreadDispatcher* dispatcher);
    // Finishes every accepted write, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Main thread: hands a write to the writer (starting its thread on first use).
    void Submit(Write write);
    // Main thread: blocks until every accepted write is durable or has failed, then logs what they reported.
    void Finish();

  private:
    // Lines written on the writer's thread, waiting for the main thread.
    struct Outbox
    {
        std::mutex mutex;
        engine::PreferenceStore::Messages messages;
    };

    // False (after one error line) when the system refuses a thread.
    [[nodiscard]] bool StartThread();
    void Run();
    static void Perform(Write& write, engine::PreferenceStore::Messages& messages);
    static void Deliver(Outbox& outbox);

    engine::MainThreadDispatcher* _dispatcher = nullptr;
    std::shared_ptr<Outbox> _outbox = std::make_shared<Outbox>();

    // The hand-over, under _mutex.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::optional<Write> _waiting;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
    bool _threadRefused = false;
};
} // namespace Velmora
