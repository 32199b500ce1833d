#pragma once
// The menu catalogue: categories, their items in order, with descriptions,
// positions (twips) and launch targets.
#include <QString>
#include <vector>

struct CatalogueItem {
    QString caption;
    QString description;
    int left = -1; // -1: continue the column of the item before
    int top = -1;
    QString target; // "frmX.Method" or a module procedure name; empty for Return
    int number = 0;
};

struct CatalogueCategory {
    QString caption;
    std::vector<CatalogueItem> items; // ends with "Return to Main Menu"
};

// The nine categories and "Exit" (which has no items), in menu order.
const std::vector<CatalogueCategory> &MenuCatalogue();
const CatalogueCategory *FindCategory(const QString &caption);
