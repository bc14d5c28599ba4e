def edit(p, old, new):
    s = open(p).read()
    assert old in s, (p, old[:70])
    s = s.replace(old, new, 1)
    open(p, 'w').write(s)
h='src/chart_window/chart_view.h'
edit(h, '''  int CursorColumn() const { return cursor_; }
''', '''  int CursorColumn() const { return cursor_; }

  // Shows another plan of the same plant: at the scale the user chose, or
  // else the one that fits it, the cursor on the same time as far as the
  // plan goes.
  void Show(PlanChart chart);
  // The running hours the plan starts from, at the right end of the last row.
  void SetRunHoursText(std::string text) { runHoursText_ = std::move(text); }
  // The plan no longer that of the plant: the last row says so (until Show).
  void MarkOutOfDate() { outOfDate_ = true; }
  bool OutOfDate() const { return outOfDate_; }
''')
edit(h, '''  ChartScale scale_ = ChartScale::Day;
  int cursor_ = 0;''', '''  ChartScale scale_ = ChartScale::Day;
  bool scaleChosen_ = false;  // by "+" or "-"
  int cursor_ = 0;
  std::string runHoursText_;
  bool outOfDate_ = false;''')
edit(h, '''  Real HoursPerColumn() const;''', '''  // The marks of chart_ looked up by time.
  void IndexMarks();
  // The finest scale at which the whole plan fits the window, else a day.
  ChartScale FittingScale() const;
  Real HoursPerColumn() const;''')
c='src/chart_window/chart_view.cpp'
edit(c, '''    : tui::Scroller(bounds, horizontal, vertical), chart_(std::move(chart)) {
  for (const ChartApparatus& apparatus : chart_.Apparatus) {
    markTimes_.push_back(TimesOf(apparatus.Marks));
    markBlocks_.push_back(BlocksOf(apparatus.Marks));
  }
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  // The finest scale at which the whole plan fits the window, else a day.
  ChartScale scale = ChartScale::Hour;
  while (scale != ChartScale::Day &&
         std::ceil(chart_.EndTime / ::HoursPerColumn(scale, chart_.DailyFund)) + 1 > DataWidth()) {
    scale = CoarserScale(scale);
  }
  SetScale(scale);
}
''', '''    : tui::Scroller(bounds, horizontal, vertical), chart_(std::move(chart)) {
  IndexMarks();
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  SetScale(FittingScale());
}

void ChartView::IndexMarks() {
  markTimes_.clear();
  markBlocks_.clear();
  for (const ChartApparatus& apparatus : chart_.Apparatus) {
    markTimes_.push_back(TimesOf(apparatus.Marks));
    markBlocks_.push_back(BlocksOf(apparatus.Marks));
  }
}

ChartScale ChartView::FittingScale() const {
  ChartScale scale = ChartScale::Hour;
  while (scale != ChartScale::Day &&
         std::ceil(chart_.EndTime / ::HoursPerColumn(scale, chart_.DailyFund)) + 1 > DataWidth()) {
    scale = CoarserScale(scale);
  }
  return scale;
}

void ChartView::Show(PlanChart chart) {
  chart_ = std::move(chart);
  IndexMarks();
  dates_ = ChartDates(chart_);
  outOfDate_ = false;
  SetScale(scaleChosen_ ? scale_ : FittingScale());
}
''')
edit(c, '''    case tui::CharKey('+'):
      SetScale(FinerScale(scale_));''', '''    case tui::CharKey('+'):
      scaleChosen_ = true;
      SetScale(FinerScale(scale_));''')
edit(c, '''    case tui::CharKey('-'):
      SetScale(CoarserScale(scale_));''', '''    case tui::CharKey('-'):
      scaleChosen_ = true;
      SetScale(CoarserScale(scale_));''')
edit(c, '''void ChartView::DrawInfo(tui::Canvas& canvas) const {
  tui::RowBuffer row(Width(), tui::Cell{' ', kRuleColor});''', '''void ChartView::DrawInfo(tui::Canvas& canvas) const {
  if (outOfDate_) {
    tui::RowBuffer row(Width(), tui::Cell{' ', kOutOfDateColor});
    row.PutText(0, Cp866("УСТАРЕЛА: по измененным данным план не строится (F9 - причина)"),
                kOutOfDateColor);
    canvas.WriteRow(Height() - 1, row);
    return;
  }
  tui::RowBuffer row(Width(), tui::Cell{' ', kRuleColor});''')
edit(c, '''  text += EventsAt(time, time + HoursPerColumn()) + Cp866("  +/- масштаб");
  row.PutText(0, text, kRuleColor);
  canvas.WriteRow(Height() - 1, row);''', '''  text += EventsAt(time, time + HoursPerColumn());
  // The running hours at the right end, two blanks before them at least;
  // the scale keys' hint where there is room.
  const std::string hint = Cp866("  +/- масштаб");
  const int room = Width() - static_cast<int>(runHoursText_.size()) - 2;
  if (static_cast<int>(text.size() + hint.size()) <= room) text += hint;
  row.PutText(0, std::string_view(text).substr(0, static_cast<std::size_t>(std::max(room, 0))),
              kRuleColor);
  row.PutText(std::max(room + 2, 0), runHoursText_, kRuleColor);
  canvas.WriteRow(Height() - 1, row);''')
edit(c, '''constexpr tui::Color kDaysOffColor = 0x78;''', '''constexpr tui::Color kDaysOffColor = 0x78, kOutOfDateColor = 0x4E;''')
