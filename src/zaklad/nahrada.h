// The one shape of a test seam: where the program may call a test's function in place of its
// own (a recorded pause, a chosen file, a clock the test sets). Tests replace, and nothing else
// does; an empty function puts the program's own way back. Each seam is one such object at
// the place that calls it, with one setter beside it.
#pragma once

#include <functional>
#include <utility>

template <typename Podpis>
class TNahrada;

template <typename R, typename... A>
class TNahrada<R(A...)> {
public:
    // A test's function is in place.
    explicit operator bool() const { return bool(nahrada_); }
    R operator()(A... a) const { return nahrada_(std::forward<A>(a)...); }
    void Nastav(std::function<R(A...)> nahrada) { nahrada_ = std::move(nahrada); }

private:
    std::function<R(A...)> nahrada_;
};
