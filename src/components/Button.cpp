#include "components/Button.h"

#include "components/Application.h"

void TButton::Click()
{
    Application->Dispatch(this, OnClick);
}
