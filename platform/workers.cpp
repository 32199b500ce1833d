/*
 * Keeps a lazily built pool of WorkerCount() - 1 helper threads that serve one job at a time,
 * handing out part indexes from a counter guarded by one mutex. The caller publishes the job, runs
 * part 0 itself, then claims any parts still left alongside the helpers and waits until the
 * unfinished count reaches zero. A thread-local flag marks code inside a part, so a nested
 * RunInParallel runs its parts serially rather than waiting on the busy pool.
 */
#include "platform/workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {
thread_local bool tInsidePart = false;

class Workers
{
public:
    explicit Workers(int helpers)
    {
        for (int i = 0; i < helpers; ++i)
            threads_.emplace_back([this] { Serve(); });
    }
    ~Workers()
    {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock, so no helper misses it between checking its condition and going
            // to sleep.
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread &t : threads_)
            t.join();
    }
    int Helpers() const { return static_cast<int>(threads_.size()); }

    void Run(int parts, const std::function<void(int)> &part)
    {
        std::unique_lock lock(mutex_);
        // One job at a time: a second caller waits for the first job to end.
        idle_.wait(lock, [this] { return job_ == nullptr; });
        // A pointer to the caller's function; it stays valid because Run returns only after every
        // part has finished.
        job_ = &part;
        parts_ = parts;
        next_ = 1; // part 0 is the caller's
        unfinished_ = parts;
        lock.unlock();
        wake_.notify_all();
        RunPart(part, 0);
        lock.lock();
        FinishPart();
        // The caller also takes parts no helper has picked up yet.
        while (next_ < parts_) {
            const int p = next_++;
            lock.unlock();
            RunPart(part, p);
            lock.lock();
            FinishPart();
        }
        done_.wait(lock, [this] { return unfinished_ == 0; });
        // Clearing job_ before notifying idle_ lets one waiting caller start its own job.
        job_ = nullptr;
        lock.unlock();
        idle_.notify_one();
    }

private:
    static void RunPart(const std::function<void(int)> &part, int p)
    {
        tInsidePart = true;
        part(p);
        tInsidePart = false;
    }
    void FinishPart() // with the lock held
    {
        if (--unfinished_ == 0)
            done_.notify_all();
    }
    void Serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Helpers sleep while there is no job or every part has been claimed.
            wake_.wait(lock, [this] { return quit_ || (job_ != nullptr && next_ < parts_); });
            if (quit_)
                return;
            const int p = next_++;
            const std::function<void(int)> &part = *job_;
            lock.unlock();
            RunPart(part, p);
            lock.lock();
            FinishPart();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_, idle_;
    std::vector<std::thread> threads_;
    const std::function<void(int)> *job_ = nullptr;
    int parts_ = 0, next_ = 0, unfinished_ = 0;
    bool quit_ = false;
};

Workers &TheWorkers()
{
    // Built on the first parallel call; a WorkerCount() of 1 gives no helpers, and RunInParallel
    // then runs the parts in turn.
    static Workers workers(WorkerCount() - 1);
    return workers;
}
} // namespace

int WorkerCount()
{
    // hardware_concurrency may report 0 when unknown; the clamp turns that into 1 and caps the
    // count at 16.
    static const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    return count;
}

void RunInParallel(int parts, const std::function<void(int)> &part)
{
    if (parts <= 0)
        return;
    if (parts == 1 || tInsidePart || TheWorkers().Helpers() == 0) {
        for (int p = 0; p < parts; ++p)
            part(p);
        return;
    }
    TheWorkers().Run(parts, part);
}
