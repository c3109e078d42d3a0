#include "Unit1.h"
#include "components/Application.h"

int main()
{
    Application->Initialize();
    Application->CreateForm(F1);
    Application->Run();
    return 0;
}
