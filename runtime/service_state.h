// SPDX-License-Identifier: GPL-3.0-or-later
// The values a service keeps between calls, in one struct of its own. ResetServices puts
// every service's back to its defaults, each by one assignment, so that one process (a test)
// can run the program many times; no service needs to be named for it.
#pragma once

class ResettableState {
public:
    virtual void reset() = 0;

protected:
    ResettableState();  // listed for ResetServices for the life of the program
    ~ResettableState() = default;
};

// A service's values, reachable as members: `ServiceState<CanvasValues> canvas;` at file scope.
template <class Values>
class ServiceState final : public Values, public ResettableState {
public:
    void reset() override { static_cast<Values&>(*this) = Values{}; }
};

// Every service's values back as at program start: palette and canvas, pictures and sounds,
// the window's input and event queue, open files, glyphs and the catalogue.
void ResetServices();
