/*
 * Keeps a registry from target names to launch functions and turns menu captions into launch
 * plans. PlanLaunch maps a caption to a plan, using a few fixed captions and the catalogue.
 * LaunchCaption then looks the plan's target up in the registry. It calls the registered function
 * with the plan's number, or turns an unregistered target into NotLinked and shows the not-linked
 * message.
 */
#include "shell/launcher.h"

#include "common/dialogs.h"
#include "shell/catalogue.h"

#include <QHash>

namespace {
QHash<QString, LaunchFn> &Registry()
{
    // A function-local static, so registrations made while other files initialise their statics
    // find the map already built.
    static QHash<QString, LaunchFn> registry;
    return registry;
}
} // namespace

void RegisterActivity(const QString &target, LaunchFn launch) { Registry().insert(target, std::move(launch)); }
bool IsActivityRegistered(const QString &target) { return Registry().contains(target); }
void UnregisterActivityForTests(const QString &target) { Registry().remove(target); }

QString NotLinkedMessage(const QString &caption)
{
    return "Option '" + caption + "' not linked in Menu.";
}

LaunchPlan PlanLaunch(const QString &caption, const QString &currentCategory)
{
    using Kind = LaunchPlan::Kind;
    if (caption == "Return to Main Menu")
        return {Kind::ReturnToMainMenu, {}, 0};
    // Checked before the catalogue, so this caption gives the screen-saver target only while
    // Screen Savers is open; elsewhere it goes on to the catalogue search.
    if (caption == "Towers of Hanoi" && currentCategory == "Screen Savers")
        return {Kind::Activity, "frmScreenSaver.DoScreenSaver", 208};
    // The first catalogue item with this caption and a non-empty target wins; items with empty
    // targets fall through to the fixed captions below.
    for (const CatalogueCategory &category : MenuCatalogue())
        for (const CatalogueItem &item : category.items)
            if (item.caption == caption && !item.target.isEmpty())
                return {Kind::Activity, item.target, item.number};
    if (caption == "About Quillory")
        return {Kind::Activity, "frmAbout.SetUpForm", 0};
    if (caption == "Letter Sounds")
        return {Kind::Activity, "frmLetterSounds.SetUpForm", 0};
    if (caption == "No More Squares!")
        return {Kind::Activity, "frmNoMoreSquares.SetUpForm", 0};
    if (caption == "PI!!!")
        return {Kind::Nothing, {}, 0};
    return {Kind::NotLinked, {}, 0};
}

LaunchPlan LaunchCaption(const QString &caption, const QString &currentCategory)
{
    LaunchPlan plan = PlanLaunch(caption, currentCategory);
    if (plan.kind == LaunchPlan::Kind::Activity) {
        auto it = Registry().constFind(plan.target);
        if (it == Registry().constEnd()) {
            // A plan whose target nobody registered is shown to the user like an unknown caption.
            plan.kind = LaunchPlan::Kind::NotLinked;
        } else {
            const LaunchFn launch = it.value(); // the registry may change while it runs
            launch(plan.number);
            return plan;
        }
    }
    if (plan.kind == LaunchPlan::Kind::NotLinked)
        ShowMessage(NotLinkedMessage(caption), 0);
    return plan;
}
