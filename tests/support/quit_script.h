// Alt-X as the last step of a script of the whole program: when the plant
// has unsaved changes by then, "Не сохранять" in the question that follows
// (the check runs just before Alt-X is delivered, and its key goes after).
#pragma once

#include "app/plan_app.h"
#include "support/headless_backend.h"

inline void PressQuit(tui::HeadlessBackend& screen, PlanApp& app) {
  screen.Then([&screen, &app] {
    if (app.State().DataFile.HasUnsavedChanges(app.State().Plant)) screen.Type("Н");
  });
  screen.Press(tui::Key::AltX);
}
