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
    "outcome fault fault_at fault_cause fault_quantity"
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
        self.assertEqual(record["Tc_avg"], " 32.5")
        self.assertEqual(record["Mc"], " 22500")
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
            self.assertEqual(row, [design[name] or "" for name in header])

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
        (["--format", "xml"], "not text, csv or json"),
        (["--velocity", "fast"], "not a number"),
        (["--set", "Q=5"], "not one of"),
        (["--set", "Tc_in=0"], "0 cannot be typed"),
        (["--passes", "-1"], "above 0"),
        (["--tube-outer", "0.05"], "needs both"),
        (["--tube", "3", "--tube-outer", "0.05", "--tube-inner", "0.04"], "cannot be given with"),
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
