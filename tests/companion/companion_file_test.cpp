// The companion file: the calendar as a person writes it, its defaults, the
// line and member of what is wrong, and a save that never writes over a
// file it could not read.
#include "companion/companion_file.h"

#include <gtest/gtest.h>

#include <string>

#include "dates/civil_date.h"
#include "support/temporary_folder.h"
#include "text/cp866.h"

namespace {

// This is the data file's path; the companion functions derive the name dated.plan.json beside it.
const std::string kDatedPlant = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/dated.dat";

// Calendar dates are held as plain day numbers, so expected values go through the same DayNumber
// conversion.
int Date(int year, int month, int day) { return DayNumber({year, month, day}); }

TEST(CompanionJsonTest, TheShippedCalendarReadsAndWritesBackByteForByte) {
  PlantData plant;
  // A false result means that no problem was found; a CompanionProblem comes back otherwise.
  ASSERT_FALSE(ReadCompanionFile(plant, kDatedPlant));
  ASSERT_TRUE(plant.Calendar);
  PlantCalendar expected;
  expected.StartDate = Date(2027, 1, 11);
  // The start of the day is kept in minutes after midnight, 480 for eight o'clock.
  expected.DayStartMinute = 8 * 60;
  expected.WorkingWeekdays = {true, true, true, true, true, false, false};
  // A single day is a range whose two ends are equal.
  expected.Holidays = {{Date(2027, 2, 23), Date(2027, 2, 23)}};
  EXPECT_EQ(*plant.Calendar, expected);
  // The writer's key order, indentation and final line end are all pinned to the shipped file, so
  // a change in layout needs that file changed too.
  EXPECT_EQ(CompanionText(plant), ReadBytes(CompanionFileName(kDatedPlant)));
}

TEST(CompanionJsonTest, DefaultsAndRanges) {
  PlantData plant;
  // The holiday range starts on 29 February of a leap year and crosses into March, and the extra
  // working day falls inside it; that overlap is accepted.
  ASSERT_FALSE(ReadCompanionText(
      R"({"Calendar": {"StartDate": "2028-02-28", "Holidays": ["2028-02-29/2028-03-02"],
          "ExtraWorkingDays": ["2028-03-01"]}})",
      plant));
  ASSERT_TRUE(plant.Calendar);
  // With only StartDate given, the day starts at midnight, all seven weekdays work and dated
  // reports are off.
  EXPECT_EQ(plant.Calendar->DayStartMinute, 0);
  EXPECT_EQ(plant.Calendar->WorkingWeekdays,
            (std::array<bool, 7>{true, true, true, true, true, true, true}));
  EXPECT_EQ(plant.Calendar->Holidays,
            (std::vector<DateRange>{{Date(2028, 2, 29), Date(2028, 3, 2)}}));
  EXPECT_FALSE(plant.Calendar->DatedReports);
  PlantData back;
  // Writing and reading again has to give an equal plant, whether the writer spells the defaults
  // out or leaves them out.
  ASSERT_FALSE(ReadCompanionText(CompanionText(plant), back));
  EXPECT_EQ(back, plant);
  PlantData timed;
  ASSERT_FALSE(ReadCompanionText(
      R"({"RepairDurations": [{"Apparatus": 3, "CurrentRepair": 6.5}, {"Apparatus": 1}]})", timed));
  // Entries are stored by their Apparatus number, not by their place in the list: the first entry
  // lands in slot 3. Durations that are not given become 0.
  EXPECT_EQ(timed.Durations[3], (RepairDurations{0, 6.5, 0}));
  EXPECT_EQ(timed.Durations[1], RepairDurations{});
  EXPECT_TRUE(HasCompanionData(timed));
  PlantData timedBack;
  ASSERT_FALSE(ReadCompanionText(CompanionText(timed), timedBack));
  EXPECT_EQ(timedBack, timed);
  // Durations of 0 are no companion data: nothing is written for them.
  PlantData zero;
  ASSERT_FALSE(ReadCompanionText(R"({"RepairDurations": [{"Apparatus": 1}]})", zero));
  EXPECT_FALSE(HasCompanionData(zero));
  PlantData empty;
  // An empty object is a valid document with no calendar, and it is also what the writer gives for
  // a plant without companion data.
  ASSERT_FALSE(ReadCompanionText("{}", empty));
  EXPECT_FALSE(empty.Calendar);
  EXPECT_EQ(CompanionText(empty), "{}\n");
}

TEST(CompanionJsonTest, WhatIsWrongWithItsLine) {
  struct Case {
    const char* Text;
    int Line;
    // The path to the member, with list places counted from 1. It is empty when the text does not
    // parse or is not an object, an unknown key is named as written, and a missing StartDate is
    // charged to Calendar itself.
    const char* Field;
  };
  // The first element names Case because the list's element type is deduced from it; the plain
  // braces after it could not supply one.
  for (const Case& c : {
           Case{"{\n  \"Calendar\": {\n    \"StartDate\": \"2027-02-30\"\n  }\n}", 3,
                "Calendar.StartDate"},
           {"{\"Calendar\": {\n\"StartDate\": \"2027-01-11\",\n\"Holidays\": [\n\"2027-01-12\",\n"
            "\"2027-03-01/2027-02-01\"]}}",
            5, "Calendar.Holidays[2]"},
           {"{\"Calendar\": {\"StartDate\": \"2027-01-11\",\n \"WorkingDays\": [\"Mon\",\n "
            "\"Пн\"]}}",
            3, "Calendar.WorkingDays[2]"},
           {"{\"Calendar\": {\"StartDate\": \"2027-01-11\", \"WorkingDays\": []}}", 1,
            "Calendar.WorkingDays"},
           {"{\"Calendar\": {\"StartDate\": \"2027-01-11\",\n\"DayStart\": \"24:00\"}}", 2,
            "Calendar.DayStart"},
           {"{\"Calendar\": {\"StartDate\": \"2027-01-11\",\n\"DatedReports\": 1\n}}", 2,
            "Calendar.DatedReports"},
           {"{\n\"Calendar\": {\n\"Start\": \"2027-01-11\"}}", 3, "Calendar.Start"},
           {"{\n\"Calendar\": {\n}}", 2, "Calendar"},
           {"{\n\"Calender\": {}}", 2, "Calender"},
           {"{\"Calendar\": {\"StartDate\": \"2027-01-11\",\n\"Holidays\": \"2027-01-12\"}}", 2,
            "Calendar.Holidays"},
           {"{\n\"Calendar\": {\n\"StartDate\": \"2027-01-11\"\n\"DayStart\": \"08:00\"}}", 4, ""},
           {"[1]", 1, ""},
           {"{\n\"Calendar\": {\"Holidays\":\n[1e400]}}", 3, ""},
           {"{\"RepairDurations\": [\n{\"Apparatus\": 1,\n \"Service\": -1}]}", 3,
            "RepairDurations[1].Service"},
           {"{\"RepairDurations\": [{\"Apparatus\": 1},\n{\"Apparatus\": 2, \"CapitalRepair\": "
            "\"8\"}]}",
            2, "RepairDurations[2].CapitalRepair"},
           {"{\"RepairDurations\": [{\"Apparatus\": 54}]}", 1, "RepairDurations[1].Apparatus"},
           {"{\"RepairDurations\": [{\"Apparatus\": 1},\n{\"Apparatus\": 1}]}", 2,
            "RepairDurations[2].Apparatus"},
           {"{\"RepairDurations\": [{\"Apparatus\": 1, \"Repair\": 2}]}", 1,
            "RepairDurations[1].Repair"},
       }) {
    PlantData plant;
    // A calendar set beforehand makes both kinds of damage visible in the last check: one that was
    // cleared and one that was partly filled before the problem was found.
    plant.Calendar = PlantCalendar{};
    const std::optional<CompanionProblem> problem = ReadCompanionText(c.Text, plant);
    ASSERT_TRUE(problem) << c.Text;
    EXPECT_EQ(problem->Line, c.Line) << c.Text;
    EXPECT_EQ(problem->Field, c.Field) << c.Text;
    // The wording is left open here; only its presence is required.
    EXPECT_FALSE(problem->What.empty());
    EXPECT_EQ(plant.Calendar, PlantCalendar{}) << "the plant is left as it was";
  }
}

TEST(CompanionFileTest, NamesReadsAndSaves) {
  // The extension is dropped whatever its case, the dot in the folder name is not taken for one,
  // and a name that is nothing but ".dat" is kept whole.
  EXPECT_EQ(CompanionFileName("/a.b/DATED.DAT"), "/a.b/DATED.plan.json");
  EXPECT_EQ(CompanionFileName("/a.b/plant"), "/a.b/plant.plan.json");
  EXPECT_EQ(CompanionFileName(".dat"), ".dat.plan.json");

  TemporaryFolder folder;
  const std::string data = folder.File("p.dat");
  PlantData plant;
  // Set so that the read has something to clear: a missing file is no problem, but it must not
  // leave an earlier calendar in place.
  plant.Calendar = PlantCalendar{};
  EXPECT_FALSE(ReadCompanionFile(plant, data));
  EXPECT_FALSE(plant.Calendar) << "no file, no calendar";

  // Nothing to write and nothing there: no file.
  EXPECT_FALSE(WriteCompanionFile(plant, data));
  EXPECT_EQ(folder.Entries(), std::set<std::string>{});

  plant.Calendar = PlantCalendar{};
  plant.Calendar->StartDate = Date(2027, 1, 11);
  EXPECT_FALSE(WriteCompanionFile(plant, data));
  PlantData read;
  EXPECT_FALSE(ReadCompanionFile(read, data));
  EXPECT_EQ(read.Calendar, plant.Calendar);

  // The calendar taken away: the file that held it no longer does.
  plant.Calendar.reset();
  EXPECT_FALSE(WriteCompanionFile(plant, data));
  // The file is emptied to "{}" rather than deleted, so the next read succeeds and finds no
  // calendar.
  EXPECT_EQ(ReadBytes(folder.File("p.plan.json")), "{}\n");

  // A file that does not read is the user's: reported, and a save without
  // companion data leaves it as it is.
  const std::string broken = "{\"Calendar\": {\"StartDate\": \"11.01.2027\"}}";
  WriteBytes(folder.File("p.plan.json"), broken);
  // Unlike ReadCompanionText, which leaves the plant alone on a problem, reading from a file drops
  // the calendar already there. This preset value is what makes the check below meaningful.
  read.Calendar = PlantCalendar{};
  const std::optional<CompanionProblem> problem = ReadCompanionFile(read, data);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Line, 1);
  EXPECT_FALSE(read.Calendar);
  // The save reports no problem although it writes nothing; the bytes compared next are what show
  // that the file was spared.
  EXPECT_FALSE(WriteCompanionFile(read, data));
  EXPECT_EQ(ReadBytes(folder.File("p.plan.json")), broken);

  // Nor is one larger than any calendar read at all.
  const std::string huge = "{\"Calendar\": {}" + std::string(1 << 20, ' ') + "}";
  // The text is 16 bytes over 1 MiB. Its Calendar also lacks a StartDate, so getting the size
  // message instead of that one shows that the size is checked first.
  WriteBytes(folder.File("p.plan.json"), huge);
  EXPECT_EQ(ReadCompanionFile(read, data),
            (CompanionProblem{0, "", Cp866("файл больше 1 МБ: столько данные плана не занимают")}));
  // A file refused for its size gets the same protection as one that does not parse.
  EXPECT_FALSE(WriteCompanionFile(read, data));
  EXPECT_EQ(ReadBytes(folder.File("p.plan.json")), huge);
}

}  // namespace
