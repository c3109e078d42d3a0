// The root of the component classes: what an event handler is told sent the
// event.
#pragma once

class TObject {
public:
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

protected:
    TObject() = default;
};
