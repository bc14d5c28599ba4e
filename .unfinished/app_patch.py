import re
def edit(p, old, new, count=1):
    s = open(p).read()
    assert old in s, (p, old[:60])
    s = s.replace(old, new, count)
    open(p, 'w').write(s)

edit('src/plant/saved_run_hours.h', '''// The answer N: RunHours of apparatus 1..ApparatusCount := `saved`.
void RestoreRunHours(PlantData& plant, const SavedRunHours& saved);''', '''// The answer N: RunHours of apparatus 1..ApparatusCount := `saved`.
void RestoreRunHours(PlantData& plant, const SavedRunHours& saved);

// Whether RunHours of apparatus 1..ApparatusCount are `saved`.
bool HasRunHours(const PlantData& plant, const SavedRunHours& saved);''')
edit('src/plant/saved_run_hours.cpp', '''void RestoreRunHours(''', '''bool HasRunHours(const PlantData& plant, const SavedRunHours& saved) {
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.Apparatus[apparatus].RunHours != saved[apparatus]) return false;
  }
  return true;
}

void RestoreRunHours(''')

edit('src/changes/current_data_file.h', '''  bool HasUnsavedChanges(const PlantData& plant) const { return plant != copy_; }''',
'''  bool HasUnsavedChanges(const PlantData& plant) const { return plant != copy_; }
  // Whether the plant's apparatus have the running hours of the file.
  bool HasRunHoursOf(const PlantData& plant) const;''')
edit('src/changes/current_data_file.cpp', '''bool CurrentDataFile::ChangedOnDisk() const {''', '''bool CurrentDataFile::HasRunHoursOf(const PlantData& plant) const {
  if (name_.empty() || plant.ApparatusCount != copy_.ApparatusCount) return false;
  for (int apparatus = 1; apparatus <= plant.ApparatusCount; ++apparatus) {
    if (plant.Apparatus[apparatus].RunHours != copy_.Apparatus[apparatus].RunHours) return false;
  }
  return true;
}

bool CurrentDataFile::ChangedOnDisk() const {''')

edit('src/app/plan_state.h', '''  SavedRunHours RunHoursBefore{};            // of the last repair calculation''',
'''  SavedRunHours RunHoursBefore{};            // of the last repair calculation
  std::optional<SavedRunHours> RunHoursAfter;  // those it left, when kept''')
edit('src/app/plan_state.h', '#include <cstdint>\n', '#include <cstdint>\n#include <optional>\n')
edit('src/app/plan_state.h', '''// current data file with the copy of the plant it had, the running hours
// before the last repair calculation,''', '''// current data file with the copy of the plant it had, the running hours
// before the last repair calculation and those it left when they were kept,''')

edit('src/commands/file_request.h', '''  SavedRunHours& RunHoursBefore;  // of the last repair calculation''',
'''  SavedRunHours& RunHoursBefore;  // of the last repair calculation
  std::optional<SavedRunHours>& RunHoursAfter;  // those it left, when kept''')
edit('src/commands/file_request.h', '#include <cstdint>\n', '#include <cstdint>\n#include <optional>\n')
edit('src/commands/file_request.cpp', '''  ConfirmRunHours(app, state.Plant, state.RunHoursBefore, state.RunHoursAnswer);
''', '''  SavedRunHours after{};
  SaveRunHours(state.Plant, after);
  ConfirmRunHours(app, state.Plant, state.RunHoursBefore, state.RunHoursAnswer);
  if (HasRunHours(state.Plant, after)) state.RunHoursAfter = after;
''')

edit('src/app/plan_app.cpp', '''  const FileRequestState requestState = {s.Plant,          s.DataFile,       s.RunHoursBefore,
                                         s.WindowCount,    s.FileNameBuffer, s.ViewedFileKind,
                                         s.RunHoursAnswer, s.WrittenResult,  s.Clock};''', '''  const FileRequestState requestState = {
      s.Plant,          s.DataFile,     s.RunHoursBefore, s.RunHoursAfter, s.WindowCount,
      s.FileNameBuffer, s.ViewedFileKind, s.RunHoursAnswer, s.WrittenResult, s.Clock};''')
edit('src/app/plan_app.cpp', '''      OpenPlanChart(*this, s.Plant);''', '''      OpenPlanChart(*this, s.Plant, CurrentChartSource());''')
edit('src/app/plan_app.cpp', '''  ShowCurrentFile();
}

void PlanApp::ShowCurrentFile() {''', '''  ShowCurrentFile();
  FollowPlant(GetDesktop(), state_.Plant, CurrentChartSource());
}

ChartSource PlanApp::CurrentChartSource() const {
  const PlanState& s = state_;
  RunHoursOrigin origin = RunHoursOrigin::Typed;
  if (s.DataFile.HasRunHoursOf(s.Plant)) {
    origin = RunHoursOrigin::DataFile;
  } else if (s.RunHoursAfter && HasRunHours(s.Plant, *s.RunHoursAfter)) {
    origin = RunHoursOrigin::RepairCalculation;
  }
  return {s.DataFile.Name(), origin};
}

void PlanApp::ShowCurrentFile() {''')
edit('src/app/plan_app.cpp', '#include "chart_window/open_plan_chart.h"\n', '#include "chart_window/chart_window.h"\n#include "chart_window/open_plan_chart.h"\n')
edit('src/app/plan_app.h', '''  void ShowCurrentFile();''', '''  void ShowCurrentFile();
  // The data file and the origin of the running hours, for the charts.
  ChartSource CurrentChartSource() const;''')
edit('src/app/plan_app.h', '''#include "tui/application.h"
''', '''#include "tui/application.h"

struct ChartSource;
''')
