#pragma once
// Timed sequences as C++20 coroutines. A sequence is a member coroutine of a
// component: its first step runs inside the call that starts it, it then waits
// with `co_await wait(seconds)` or `co_await endOfFrame()`, and it ends when its
// owner component goes away.
//
//   pt::Sequence LoadManager::waits() {
//       co_await pt::wait(0.05);
//       MakeScene();
//   }
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace pt {

class Component;

struct Sequence {
    struct promise_type {
        Component* owner = nullptr;

        promise_type() = default;
        // Member coroutines of a component receive *this first: that is the owner.
        template <class Self, class... Args>
        requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, Args&&...) : owner(&self) {}

        Sequence get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

using SequenceHandle = std::coroutine_handle<Sequence::promise_type>;

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle handle) const;
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(SequenceHandle handle) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) {
    return {seconds};
}
inline WaitEndOfFrame endOfFrame() {
    return {};
}

// Keeps the suspended sequences of one scene and resumes them on time.
class Scheduler {
public:
    ~Scheduler();
    double now() const { return now_; }

    void resumeAt(SequenceHandle handle, double time);
    void resumeAtEndOfFrame(SequenceHandle handle);
    // Resumes every sequence due by now (in due order), then those that came due meanwhile wait.
    void runDue();
    void runEndOfFrame();
    // Ends every sequence that this component owns.
    void cancel(const Component* owner);
    size_t pending() const { return timed_.size() + endOfFrame_.size(); }

private:
    friend class Scene;
    struct Entry {
        SequenceHandle handle;
        double time;
        uint64_t order;
    };
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    void resumeBatch(std::vector<Entry>& batch);
    std::vector<Entry> timed_;
    std::vector<Entry> endOfFrame_;
    // The batch being resumed, so that a cancel reaches its later entries too.
    std::vector<Entry>* running_ = nullptr;
    SequenceHandle current_;
};

}  // namespace pt
