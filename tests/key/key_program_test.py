"""The answer-key program from the outside: its three formats read back with
standard readers, its picture parsed as XML, its refusals and its write errors.
The program is named by the ZELVARONIC_KEY environment variable."""

import csv
import io
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

KEY = os.environ.get("ZELVARONIC_KEY", "zelvaronic-key")

COLUMNS = (
    "student flow tube tube_name d_out d_in v_c Tc_in Tc_out Th_in Th_out Mc Tc_avg Th_avg T_film "
    "rho_c cp_c k_c mu_c Pr_c rho_h cp_h k_h mu_h Pr_h dT1 dT2 LMTD Q Mh N_tubes Re_c Nu_c alpha_in "
    "D_shell A_flow P_wet D_h v_h Re_h Nu_h alpha_out K A L_single n_pass LD L_n D_n "
    "outcome fault fault_at fault_cause fault_quantity warnings"
).split()

STUDENT_45 = ["--students", "45", "--flow", "counter", "--tube", "5"]


def key(*args, **kwargs):
    return subprocess.run([KEY, *args], capture_output=True, timeout=60, **kwargs)


def csv_rows(*args):
    run = key("--format", "csv", *args)
    assert run.returncode == 0, run.stderr
    # RFC 4180 records end in CR LF; the reader takes the bytes as they are.
    return list(csv.reader(io.StringIO(run.stdout.decode("utf-8"), newline="")))


class Formats(unittest.TestCase):
    def test_csv_has_the_header_and_one_record_a_design(self):
        for args, designs in (((), 99 * 2 * 9), (("--velocity", "0.5,1,1.5,2"), 7128)):
            rows = csv_rows(*args)
            self.assertEqual(rows[0], COLUMNS)
            self.assertEqual(len(rows) - 1, designs)
            self.assertTrue(all(len(row) == len(COLUMNS) for row in rows))

    def test_csv_fields_keep_the_number_text_and_the_inch_mark(self):
        header, row = csv_rows(*STUDENT_45)
        record = dict(zip(header, row))
        self.assertEqual(record["tube_name"], '1-1/2"')
        # A number's cell without the blank of its sign position.
        self.assertEqual(record["Tc_avg"], "32.5")
        self.assertEqual(record["Mc"], "22500")
        self.assertEqual(record["d_out"], ".04826")
        self.assertEqual(record["outcome"], "sized")
        self.assertEqual(record["fault"], "")

    def test_csv_lines_end_in_cr_lf(self):
        run = key("--format", "csv", *STUDENT_45)
        self.assertEqual(run.stdout.count(b"\r\n"), 2)
        self.assertEqual(run.stdout.count(b"\n"), 2)

    def test_json_is_one_object_a_design(self):
        run = key("--format", "json", "--students", "1-10")
        self.assertEqual(run.returncode, 0, run.stderr)
        designs = json.loads(run.stdout)
        self.assertEqual(len(designs), 10 * 2 * 9)
        self.assertTrue(all(list(design) == COLUMNS for design in designs))
        faulted = [d for d in designs if d["outcome"] == "fault"]
        self.assertTrue(faulted)
        self.assertTrue(all(d["fault"] and d["L_single"] is None for d in faulted))

    def test_json_agrees_with_csv(self):
        header, *rows = csv_rows("--students", "28-32")
        designs = json.loads(key("--format", "json", "--students", "28-32").stdout)
        for row, design in zip(rows, designs):
            self.assertEqual(row, [(design[name] or "").removeprefix(" ") for name in header])

    def test_csv_for_a_spreadsheet_set_to_turkish(self):
        header, *rows = csv_rows("--students", "25-35")
        run = key("--format", "csv", "--csv-locale", "tr", "--students", "25-35")
        self.assertEqual(run.returncode, 0, run.stderr)
        tr_header, *tr_rows = list(csv.reader(io.StringIO(run.stdout.decode(), newline=""), delimiter=";"))
        self.assertEqual(tr_header, header)
        self.assertEqual(len(tr_rows), len(rows))
        self.assertTrue(any(row[header.index("outcome")] == "fault" for row in rows))
        for row, tr_row in zip(rows, tr_rows):
            self.assertEqual(tr_row, [cell.replace(".", ",") for cell in row])
        self.assertIn(";,04826;", run.stdout.decode())

    def test_sheet_is_name_and_value_a_line(self):
        designs = json.loads(key("--format", "json", "--students", "30,45", "--tube", "5").stdout)
        run = key("--format", "sheet", "--students", "30,45", "--tube", "5")
        self.assertEqual(run.returncode, 0, run.stderr)
        blocks = run.stdout.decode().split("\n\n")
        self.assertEqual(len(blocks), len(designs))
        width = max(map(len, COLUMNS)) + 2
        for block, design in zip(blocks, designs):
            lines = block.strip("\n").split("\n")
            self.assertEqual([line.split(" ")[0] for line in lines], COLUMNS)
            for line, name in zip(lines, COLUMNS):
                self.assertEqual(line[width:], design[name] or "", line)

    def test_rows_are_written_as_they_are_worked_out(self):
        # Far more designs than a run of the test would wait for: the first
        # rows must come long before the last is worked out.
        process = subprocess.Popen([KEY, "--students", "1-50000", "--format", "csv"], stdout=subprocess.PIPE)
        try:
            self.assertEqual(process.stdout.readline().decode().split(",")[0], "student")
            self.assertEqual(process.stdout.readline().decode().split(",")[0], "1")
            self.assertIsNone(process.poll())
        finally:
            process.kill()
            process.wait()
            process.stdout.close()

    def test_text_table_is_aligned(self):
        run = key("--students", "25-35", "--tube", "1,5")
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = run.stdout.decode().splitlines()
        self.assertEqual(len(lines), 1 + 11 * 2 * 2)
        header = lines[0]
        self.assertEqual(header.split(), COLUMNS)
        starts = [header.index(" " + name + " ") + 1 for name in COLUMNS[1:-1]]
        for line in lines[1:]:
            for start in starts:
                if start < len(line):
                    self.assertEqual(line[start - 2 : start], "  ", line)


class Faults(unittest.TestCase):
    def test_a_typed_pass_count_keeps_the_values_before_its_fault(self):
        header, row = csv_rows(*STUDENT_45, "--passes", "1E-30")
        record = dict(zip(header, row))
        fault = (record["fault"], record["fault_at"], record["fault_quantity"])
        self.assertEqual(fault, ("Overflow", "0015:0003", "LD"))
        self.assertEqual(record["n_pass"].strip(), "1E-30")
        self.assertTrue(record["L_n"] and record["D_n"] and record["L_single"])
        self.assertEqual(record["LD"], "")


class Roster(unittest.TestCase):
    LIST = (
        "id,name,school_number\r\n"
        "1,Ayşe,20231045\r\n"
        "2,\"Kaya, Mehmet\",20231145\r\n"
        "3,Can,20231100\r\n"
        "4,Deniz,2023x12\r\n"
        "5,Elif, 7\r\n"
    )

    def run_roster(self, text, *args, format="csv"):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "class.csv")
            with open(path, "w", encoding="utf-8", newline="") as out:
                out.write(text)
            return key("--roster", path, "--flow", "counter", "--tube", "5", "--format", format, *args)

    def test_each_student_gets_the_rows_of_the_last_two_digits(self):
        run = self.run_roster(self.LIST)
        self.assertEqual(run.returncode, 1)
        header, *rows = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
        self.assertEqual(header, ["id", "name", "school_number", *COLUMNS])
        self.assertEqual([row[:3] for row in rows], [["1", "Ayşe", "20231045"], ["2", "Kaya, Mehmet", "20231145"],
                                                     ["5", "Elif", " 7"]])
        self.assertEqual([row[3] for row in rows], ["45", "45", "7"])
        _, key_45 = csv_rows(*STUDENT_45)
        self.assertEqual(rows[0][3:], key_45)
        self.assertEqual(rows[1][3:], key_45)
        # The 00 and the malformed number: each on a line of its own, with its line.
        errors = run.stderr.decode().splitlines()
        self.assertEqual(len(errors), 2, errors)
        self.assertRegex(errors[0], r"^zelvaronic-key: line 4 of the roster: .*'20231100'.*00")
        self.assertRegex(errors[1], r"^zelvaronic-key: line 5 of the roster: .*'2023x12'.*not a whole number")

    def test_the_table_aligns_names_beyond_ascii(self):
        lines = self.run_roster(self.LIST, format="text").stdout.decode().splitlines()
        self.assertEqual(len(lines), 4)
        # The school number's column starts at one character after "Ayşe" and "Kaya, Mehmet" alike.
        starts = {line.index(text) for line, text in zip(lines, ("school_number", "2023", "2023", " 7"))}
        self.assertEqual(len(starts), 1, lines)

    def test_shared_lists_the_students_of_one_case(self):
        run = self.run_roster(self.LIST.replace("5,Elif, 7", "5,Elif,20230007\r\n6,Ali,3307"), "--shared")
        self.assertEqual(run.returncode, 1)
        rows = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
        self.assertEqual(rows, [["student", "id", "name", "school_number"], ["7", "5", "Elif", "20230007"],
                                ["7", "6", "Ali", "3307"], ["45", "1", "Ayşe", "20231045"],
                                ["45", "2", "Kaya, Mehmet", "20231145"]])

    def test_a_list_from_a_turkish_spreadsheet(self):
        run = self.run_roster("\ufeffno;Ad;okul_no\n1;Ayşe;20231045\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        header, row = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
        self.assertEqual((header[:3], row[:4]), (["no", "Ad", "okul_no"], ["1", "Ayşe", "20231045", "45"]))

    def test_refused_lists(self):
        for text, said in (("id,name\n1,Ayşe\n", "no school_number"), ("", "no header"),
                           ("student,school_number\n1,45\n", "'student'")):
            with self.subTest(text=text):
                run = self.run_roster(text)
                self.assertEqual((run.returncode, run.stdout), (2, b""))
                self.assertIn(said, run.stderr.decode())


class Picture(unittest.TestCase):
    def test_svg_parses_and_shows_the_four_end_temperatures(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "s45.svg")
            run = key(*STUDENT_45, "--format", "csv", "--plot", path)
            self.assertEqual(run.returncode, 0, run.stderr)
            record = dict(zip(*csv.reader(io.StringIO(run.stdout.decode(), newline=""))))
            root = ElementTree.parse(path).getroot()
        self.assertEqual(root.tag, "{http://www.w3.org/2000/svg}svg")
        texts = ["".join(t.itertext()) for t in root.iter("{http://www.w3.org/2000/svg}text")]
        for name in ("Th_in", "Th_out", "Tc_in", "Tc_out"):
            self.assertIn(f"{name} = {record[name].strip()} °C", texts)
        self.assertIn(f"LMTD = {record['LMTD'].strip()} °C", texts)
        self.assertIn(f"L = {record['L_single'].strip()} m (tek geçiş)", texts)  # Turkish like the screens
        self.assertEqual(len(list(root.iter("{http://www.w3.org/2000/svg}polyline"))), 2)

    def test_no_picture_of_several_designs(self):
        run = key("--students", "45", "--plot", "never.svg")
        self.assertEqual((run.returncode, run.stdout), (2, b""))
        self.assertFalse(os.path.exists("never.svg"))

    def test_no_picture_of_a_design_that_faults(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "s30.svg")
            run = key("--students", "30", "--flow", "parallel", "--tube", "5", "--plot", path)
            self.assertEqual(run.returncode, 1)
            self.assertFalse(os.path.exists(path))
        self.assertIn(b"fault", run.stdout)  # the key's row is written all the same
        self.assertRegex(run.stderr.decode(), r"^zelvaronic-key: no picture: .*Illegal function call.*\n$")


class Reports(unittest.TestCase):
    """The solution sheet, and --verify on it as written and as edited."""

    def sheet(self, *args):
        run = key(*args, "--format", "report")
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout.decode()

    def verify(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "report.html")
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
            return key("--verify", path)

    def test_a_sheet_verifies_and_reproduces_its_values(self):
        for choices in (
            [*STUDENT_45, "--passes", "4"],
            ["--students", "30", "--flow", "parallel", "--tube-outer", "0.05", "--tube-inner", "0.04",
             "--velocity", "1.2", "--set", "Th_in=80", "--set", "Mc=15000"],
            ["--students", "45", "--flow", "counter", "--tube", "5", "--set", "Th_out=42.5"],  # equal end differences: a fault
        ):
            with self.subTest(choices=choices):
                html = self.sheet(*choices)
                run = self.verify(html)
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                self.assertEqual(len(run.stdout.decode().splitlines()), 1)
                line = re.search(r"zelvaronic-key --students [^\n<]*", html).group(0)
                header, values = csv_rows(*line.split()[1:])
                reproduced = dict(zip(header, values))
                names = re.search(r"# student [^\n]*", html).group(0).split()[1:]
                cells = re.search(r"^#1 .*$", html, re.M).group(0).split()[1:]
                for name, cell in zip(names, cells):
                    if name in ("flow", "tube"):
                        continue
                    self.assertEqual(reproduced[name] or "—", cell, name)

    def test_the_sheet_shows_the_exercises_own_screens(self):
        html = self.sheet(*STUDENT_45)
        for text in ("Okul numaranız", "Eşanjör boyu (tek geçiş)....:", "Minimum geçiş sayısı......: 6"):
            self.assertIn(text, html)
        english = self.sheet(*STUDENT_45, "--lang", "en")
        self.assertIn('lang="en"', english)
        self.assertIn("(one pass)", english)

    def test_one_changed_digit_is_named(self):
        html = self.sheet(*STUDENT_45, "--passes", "4")
        check = re.search(r"^#1 .*$", html, re.M).group(0)
        for old, name in (("1069.86", "K"), ("9.797669", "LD"), (" 9 ", "N_tubes")):
            with self.subTest(name=name):
                edited = html.replace(check, check.replace(old, old.replace("9", "8", 1)))
                run = self.verify(edited)
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn(f"design #1 {name}: the report has", run.stdout.decode())
        run = self.verify(html.replace("--passes 4", "--passes 5"))
        self.assertEqual(run.returncode, 1)
        code = re.search(r"ZV-[0-9A-Z-]{14}", html).group(0)
        run = self.verify(html.replace(code, code[:-1] + ("0" if code[-1] != "0" else "1")))
        self.assertEqual(run.returncode, 1)
        self.assertIn("verification code", run.stdout.decode())

    def test_what_is_not_a_report(self):
        for text in ("", "<!DOCTYPE html><html><body><p>my homework</p></body></html>",
                     "student flow tube\n45 counter 5\n"):
            with self.subTest(text=text):
                run = self.verify(text)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, b"")
                self.assertIn(b"not a report", run.stderr)


class Refusals(unittest.TestCase):
    CASES = (
        (["--bogus"], "--bogus"),
        (["stray"], "stray"),
        (["--students", "1-x"], "'x' is not a number"),
        (["--students", "5-1"], "runs backwards"),
        (["--students", "1,,3"], "a number is missing"),
        (["--students", "0"], "above 0"),
        (["--students", "-4"], "above 0"),
        (["--tube", "12"], "not in the catalogue"),
        (["--tube", "0"], "not in the catalogue"),
        (["--flow", "cross"], "not parallel, counter or both"),
        (["--format", "report"], "at most 200"),
        (["--format", "xml"], "'xml' is not text, sheet, csv or json"),
        (["--csv-locale", "tr"], "for --format csv"),
        (["--format", "csv", "--csv-locale", "fr"], "fr"),
        (["--plot", ""], "a file name is needed"),
        (["--roster", ""], "a file name is needed"),
        (["--roster", "/nonexistent/class.csv"], "cannot open"),
        (["--roster", "class.csv", "--students", "5"], "excludes"),
        (["--shared"], "requires --roster"),
        (["--version", "extra"], "extra"),
        (["--version", "--students", "5"], "excludes"),
        # Ranges are counted before they are expanded.
        (["--students", "1e16-1e16"], "too large to count"),
        (["--students", "9007199254740992-9007199254740992"], "too large to count"),
        (["--students", "1e30-1e30"], "too large to count"),
        (["--tube", "1e16-1e16"], "too large to count"),
        (["--students", "1-2000000"], "too long"),
        (["--students", "1-600000,1-600000"], "too long"),
        (["--students", "1-999999", "--velocity", "1,2,3,4,5,6"], "at most 10000000"),
        (["--velocity", "fast"], "not a number"),
        (["--set", "Q=5"], "not one of"),
        (["--set", "Tc_in=0"], "0 cannot be typed"),
        (["--passes", "-1"], "above 0"),
        (["--tube-outer", "0.05"], "requires --tube-inner"),
        (["--tube", "3", "--tube-outer", "0.05", "--tube-inner", "0.04"], "excludes"),
        (["--tube-outer", "0.05", "--tube-inner", "0"], "diameter of 0"),
    )

    def test_bad_input_is_one_line_on_stderr_and_status_2(self):
        for args, said in self.CASES:
            with self.subTest(args=args):
                run = key(*args)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, b"")
                message = run.stderr.decode()
                self.assertTrue(message.startswith("zelvaronic-key: "), message)
                self.assertEqual(message.count("\n"), 1, message)
                self.assertTrue(message.endswith("\n"))
                self.assertIn(said, message)

    def test_typed_control_characters_are_not_sent_to_the_terminal(self):
        for args in (["--students", "4\x1b[2J"], ["--bo\x07gus"]):
            run = key(*args)
            self.assertEqual((run.returncode, run.stdout), (2, b""))
            self.assertFalse(any(byte < 0x20 for byte in run.stderr[:-1]), run.stderr)
            self.assertRegex(run.stderr.decode(), r"\\x(1B|07)")

    def test_c1_controls_are_not_sent_to_the_terminal(self):
        # Raw and in UTF-8 (U+009B is a CSI to some terminals); a letter whose
        # UTF-8 holds the same byte (ğ is C4 9F) is kept.
        for arg, shown in ((b"4\x9b2J", r"\x9B"), (b"4\xc2\x9b2J", r"\xC2\x9B"), (b"4\xc2\x85", r"\xC2\x85")):
            run = subprocess.run([KEY.encode(), b"--students", arg], capture_output=True, timeout=60)
            self.assertEqual((run.returncode, run.stdout), (2, b""))
            self.assertFalse(any(0x80 <= byte <= 0x9F for byte in run.stderr.replace("ğ".encode(), b"")), run.stderr)
            self.assertIn(shown, run.stderr.decode())
        run = key("--flow", "doğru")
        self.assertIn("'doğru'", run.stderr.decode())

    def test_help_and_version(self):
        run = key("--help")
        self.assertEqual(run.returncode, 0)
        for option in ("--students", "--flow", "--tube", "--velocity", "--set", "--passes", "--format", "--plot"):
            self.assertIn(option, run.stdout.decode())
        run = key("--version")
        self.assertEqual((run.returncode, run.stdout), (0, b"zelvaronic-key 1.0\n"))


class ManualPage(unittest.TestCase):
    PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "zelvaronic-key.1")

    @unittest.skipUnless(shutil.which("groff"), "groff is not installed")
    def test_the_page_formats_without_warnings(self):
        run = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z", self.PAGE], capture_output=True, timeout=60)
        self.assertEqual((run.returncode, run.stderr), (0, b""))

    def test_the_page_names_every_option_of_the_help(self):
        with open(self.PAGE, encoding="utf-8") as source:
            page = source.read().replace("\\-", "-")
        for option in re.findall(r"--[a-z-]+", key("--help").stdout.decode()):
            self.assertIn(option, page)


class WriteErrors(unittest.TestCase):
    def test_a_full_disk(self):
        with open("/dev/full", "wb") as full:
            run = subprocess.run([KEY], stdout=full, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(run.returncode, 1)
        self.assertIn("No space left on device", run.stderr.decode())

    def test_a_closed_pipe(self):
        process = subprocess.Popen([KEY, "--velocity", "0.5,1,1.5,2"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        process.stdout.close()
        error = process.stderr.read().decode()
        process.stderr.close()
        self.assertEqual(process.wait(timeout=60), 1)
        self.assertIn("Broken pipe", error)

    def test_a_picture_that_cannot_be_written(self):
        run = key(*STUDENT_45, "--plot", "/dev/full")
        self.assertEqual(run.returncode, 1)
        self.assertIn("/dev/full", run.stderr.decode())
        run = key(*STUDENT_45, "--plot", "/nonexistent/folder/s45.svg")
        self.assertEqual(run.returncode, 1)
        self.assertIn("cannot open", run.stderr.decode())


if __name__ == "__main__":
    unittest.main()
