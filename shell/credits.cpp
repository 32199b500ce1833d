#include "shell/credits.h"

const std::vector<CreditSection> &CreditsList()
{
    // Only real contributors: the program's own developers, and the projects
    // whose libraries, fonts and word lists the program is built with or ships.
    static const std::vector<CreditSection> list = {
        {"Designer / Programmer", {"The Quillory developers"}},
        {"Testers / Idea Givers",
         {"The Debian project", "GoogleTest", "Google Benchmark", "The SCOWL word lists", "The Qt project"}},
        {"Graphic Designers", {"The DejaVu fonts", "The Liberation fonts", "The Noto Color Emoji font"}},
        {"Voices", {"The eSpeak NG speech synthesizer"}},
        {"Critic", {"You, the player"}},
    };
    return list;
}
