// The Windows layer's tests, and the program itself for the tests that run
// it as a process of its own:
//
//   win32_tests --program          the program's start-up, as main.cpp has it
//   win32_tests --write-title FILE the application title, in UTF-8, to FILE
//   win32_tests --hold FILE        keeps Wine's desktop up for the tests,
//                                  FILE written once it is
#include "Unit1.h"
#include "components/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <windows.h>

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--program") == 0) {
        Application->Initialize();
        Application->CreateForm(F1);
        Application->Run();
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--write-title") == 0) {
        FILE *File = std::fopen(argv[2], "wb");
        if (!File)
            return 2;
        std::fputs(Application->Title().c_str(), File);
        std::fclose(File);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        // Wine's desktop process ends a while after the last process that
        // uses it, and a test process that starts meanwhile can make no
        // window: this one uses it until the prefix is ended.
        // The desktop is up once a window can be made on it.
        HWND Window = nullptr;
        for (int Tries = 0; !Window && Tries < 600; ++Tries) {
            Window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
            if (!Window)
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        }
        if (!Window) {
            std::fprintf(stderr, "No window can be made on Wine's desktop\n");
            return 1;
        }
        std::fprintf(stderr, "held\n");
        if (FILE *File = std::fopen(argv[2], "wb"))
            std::fclose(File);
        MSG Message;
        while (GetMessageW(&Message, nullptr, 0, 0) > 0)
            DispatchMessageW(&Message);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
