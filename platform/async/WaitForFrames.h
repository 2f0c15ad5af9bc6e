#pragma once

namespace Engine {

// Routine yield: resumes on the count-th frame after the one it was yielded in
// (`co_yield WaitForFrames(1)` is the same as `co_yield nullptr`); 0 or less
// does not wait.
class WaitForFrames {
public:
    explicit WaitForFrames(int count) noexcept : _count(count) {}
    int Count() const noexcept { return _count; }

private:
    int _count;
};

}  // namespace Engine
