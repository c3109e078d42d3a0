// The base class of the components: the type of an event handler's Sender.
#pragma once

class TObject {
public:
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

protected:
    TObject() = default;
};
