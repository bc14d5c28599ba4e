"""The spreadsheet forms of the samples' repair schedules read back with
independent readers: the workbook with openpyxl (number cells with the
report's decimals, date cells of a plant with a calendar, frozen header,
Cyrillic names), the CSV for Russian settings and the running-hours table
beside the CSV with Python's csv module; every value is the JSON form's."""
import csv
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import openpyxl

PROGRAM = sys.argv[1]
SOURCE = sys.argv[2]


def run(*arguments, cwd):
    done = subprocess.run([PROGRAM, *arguments], cwd=cwd, capture_output=True, check=False)
    assert done.returncode == 0, done.stderr.decode()
    return done.stdout.decode("utf-8")


class Spreadsheets(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        plant = os.path.join(self.work, "sample.dat")
        shutil.copy(os.path.join(SOURCE, "examples", "plant", "sample.dat"), plant)
        # A Cyrillic name, to see it arrive intact.
        with open(plant, "rb") as file:
            data = file.read()
        with open(plant, "wb") as file:
            file.write(data.replace(b"R1        ", "Реактор 1 ".encode("cp866"), 1))
        self.document = json.loads(run("schedule", "sample.dat", "--format", "json", "-o", "-", cwd=self.work))
        self.events = [list(event.values()) for event in self.document["Events"]]
        self.hours = [list(row.values()) for row in self.document["RunHoursAfter"]]

    def tearDown(self):
        shutil.rmtree(self.work)

    def test_workbook(self):
        run("schedule", "sample.dat", "--format", "xlsx", cwd=self.work)
        book = openpyxl.load_workbook(os.path.join(self.work, "sample.rez.xlsx"))
        self.assertEqual(book.sheetnames, ["События", "Наработка после плана"])
        events = book["События"]
        self.assertEqual(events.freeze_panes, "A2")
        self.assertEqual([cell.value for cell in events[1]],
                         ["N апп.", "НАЗ. АПП.", "N прод.", "НАЗВ.  ПРОДУКТА", "N п/т", "НАРАБОТ.", "РЕМ.", "ВЫХ.ПАРТ", "СУТКИ"])
        rows = list(events.iter_rows(min_row=2))
        self.assertEqual([[cell.value for cell in row] for row in rows], self.events)
        self.assertEqual(rows[0][1].value, "Реактор 1")
        for row in rows:
            self.assertEqual([cell.data_type for cell in row], ["n", "s", "n", "s", "n", "n", "s", "n", "n"])
            self.assertEqual([row[5].number_format, row[7].number_format, row[8].number_format], ["0.00", "0.00", "0.0"])
        self.assertGreaterEqual(events.column_dimensions["D"].width, 15)
        hours = book["Наработка после плана"]
        self.assertEqual([[cell.value for cell in row] for row in hours.iter_rows(min_row=2)], self.hours)

    def test_csv_for_russian_settings_and_running_hours_beside(self):
        run("schedule", "sample.dat", "--format", "csv", "--decimal-comma", "-o", "plan.csv", cwd=self.work)
        self.assertEqual(sorted(os.listdir(self.work)), ["plan.csv", "plan.hours.csv", "sample.dat"])

        def table(name):
            with open(os.path.join(self.work, name), encoding="utf-8", newline="") as file:
                return list(csv.reader(file, delimiter=";"))

        def value(text):
            return float(text.replace(",", ".")) if "," in text or text.isdigit() else text

        events = table("plan.csv")
        self.assertEqual([[value(text) for text in row] for row in events[1:]], self.events)
        self.assertIn("1,5", events[1])
        hours = table("plan.hours.csv")
        self.assertEqual(hours[0], ["N апп.", "НАЗ. АПП.", "НАРАБОТКА"])
        self.assertEqual([[value(text) for text in row] for row in hours[1:]], self.hours)

    def test_dated_workbook_has_date_cells(self):
        for name in ("dated.dat", "dated.plan.json"):
            shutil.copy(os.path.join(SOURCE, "examples", "plant", name), self.work)
        document = json.loads(run("schedule", "dated.dat", "--format", "json", "-o", "-", cwd=self.work))
        run("schedule", "dated.dat", "--format", "xlsx", "-o", "dated.xlsx", cwd=self.work)
        events = openpyxl.load_workbook(os.path.join(self.work, "dated.xlsx"))["События"]
        self.assertEqual(events.cell(1, 10).value, "ДАТА ВЫХ.ПАРТ (местное время)")
        cells = [row[9] for row in events.iter_rows(min_row=2)]
        self.assertTrue(all(cell.is_date for cell in cells))
        self.assertEqual([cell.value for cell in cells],
                         [datetime.datetime.fromisoformat(event["ReleaseDateTime"]) for event in document["Events"]])
        # Its filters' repairs take time: the duration of each event, the
        # downtime of each apparatus after the plan.
        self.assertEqual(events.cell(1, 11).value, "ДЛИТ. (ч)")
        durations = [row[10].value for row in events.iter_rows(min_row=2)]
        self.assertEqual(durations, [event["Duration"] for event in document["Events"]])
        self.assertEqual(sorted(set(durations)), [0, 6, 10])
        hours = openpyxl.load_workbook(os.path.join(self.work, "dated.xlsx"))["Наработка после плана"]
        self.assertEqual(hours.cell(1, 4).value, "ПРОСТОЙ (ч)")
        self.assertEqual([row[3].value for row in hours.iter_rows(min_row=2)], [0, 22, 28])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
