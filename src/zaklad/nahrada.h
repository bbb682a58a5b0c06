// The one shape of a test seam: the program calls through it, and a test may put a function of
// its own in the program's place (a recorded pause, a chosen file, a clock it sets). Tests
// replace, and nothing else does; an empty function puts the program's own back.
#pragma once

#include <functional>
#include <utility>

template <typename Podpis>
class TNahrada;

template <typename R, typename... A>
class TNahrada<R(A...)> {
public:
    explicit TNahrada(R (*vlastna)(A...)) : vlastna_(vlastna) {}

    R operator()(A... a) const
    {
        return nahrada_ ? nahrada_(std::forward<A>(a)...) : vlastna_(std::forward<A>(a)...);
    }
    void Nastav(std::function<R(A...)> nahrada) { nahrada_ = std::move(nahrada); }
    explicit operator bool() const { return bool(nahrada_); }

private:
    R (*vlastna_)(A...) = nullptr;
    std::function<R(A...)> nahrada_;
};
