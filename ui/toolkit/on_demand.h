// A window made the first time it is needed and kept from then on, so that
// start-up does not build windows the user may never open.
#pragma once

#include <functional>
#include <utility>

namespace toolkit {

template <class Window>
class OnDemand {
public:
    // make builds the window (hidden) and decides who owns it.
    explicit OnDemand(std::function<Window*()> make) : make_(std::move(make)) {}

    Window* get() {
        if (!window_) window_ = make_();
        return window_;
    }
    Window* operator->() { return get(); }
    Window& operator*() { return *get(); }

private:
    std::function<Window*()> make_;
    Window* window_ = nullptr;
};

}  // namespace toolkit
