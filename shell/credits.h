#pragma once
// The names of the credits window, by heading, in the order they are shown.
#include <QString>
#include <vector>

struct CreditSection {
    QString heading;
    std::vector<QString> names;
};

const std::vector<CreditSection> &CreditsList();
