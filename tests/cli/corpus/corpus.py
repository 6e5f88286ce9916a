#!/usr/bin/env python3
"""corecalc-cli held to a recorded corpus of runs, byte for byte.

  corpus.py record [EMULATOR...] PROGRAM    run every run, write expected/
  corpus.py check [--only GLOB] [--portable] [EMULATOR...] PROGRAM
                                            run every run, report each difference

--portable is for a build of another platform (the Windows build under
Wine): it leaves out the runs that platform cannot be given (arguments that
are not UTF-8: Windows passes arguments as UTF-16) and those listed in
not_portable.txt with their reasons, and takes two JSON numbers as equal
within 1e-12 of their size (the full-precision doubles of a few sizes differ
in their last digits there; every seven-digit text is the same).

runs.txt holds one run a line: a name, the argument words in the quoting of
bash (plain, '...', "..." and $'...' with \\xHH and the C escapes), and
optionally "< FILE" last, the standard input; without it the standard input
is /dev/null. Lines starting with # are comments. Each run executes with this
folder as its working directory. expected/NAME.out and expected/NAME.err
hold the bytes of its standard output and error, expected/status.txt its
exit status. A cross-built program runs through the emulator words given
before it.
"""

import concurrent.futures
import difflib
import fnmatch
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = os.path.join(HERE, "runs.txt")
EXPECTED = os.path.join(HERE, "expected")
STATUS = os.path.join(EXPECTED, "status.txt")
TIMEOUT_SECONDS = 60
DIFF_LINES = 40  # of each unified diff shown

NAME = re.compile(r"[A-Za-z0-9][A-Za-z0-9._-]*")
# Characters that bash would read as something other than a letter of the
# word when unquoted: refused, so that a line pasted after the program's
# name in bash gives the same words.
BASH_METACHARACTERS = set("$`|&;()<>*?[]{}~!#\"'\\")
C_ESCAPES = {"a": 7, "b": 8, "e": 27, "E": 27, "f": 12, "n": 10, "r": 13, "t": 9, "v": 11,
             "\\": 92, "'": 39, '"': 34, "?": 63}


class RunsError(Exception):
    pass


class Run:
    def __init__(self, line, name, words, stdin):
        self.line = line
        self.name = name
        self.words = words  # list of bytes
        self.stdin = stdin  # a path relative to HERE, or None


def split_words(text, where):
    """The words of one line as bash splits them: (bytes, "word") each, and
    (b"<", "redirect") for an unquoted "<" standing alone."""
    words = []
    i, n = 0, len(text)
    while True:
        while i < n and text[i] in " \t":
            i += 1
        if i == n:
            return words
        word = bytearray()
        bare = True
        while i < n and text[i] not in " \t":
            c = text[i]
            if c == "'":
                end = text.find("'", i + 1)
                if end < 0:
                    raise RunsError(f"{where}: a ' is not closed")
                word += text[i + 1:end].encode()
                i = end + 1
                bare = False
            elif c == '"':
                i += 1
                while True:
                    if i == n:
                        raise RunsError(f'{where}: a " is not closed')
                    c = text[i]
                    if c == '"':
                        i += 1
                        break
                    if c in "$`":
                        raise RunsError(f'{where}: {c} inside "..." expands in bash; use \'...\' or $\'...\'')
                    if c == "\\" and i + 1 < n and text[i + 1] in '"\\$`':
                        word += text[i + 1].encode()
                        i += 2
                    else:
                        word += c.encode()
                        i += 1
                bare = False
            elif c == "$" and text.startswith("$'", i):
                i += 2
                while True:
                    if i == n:
                        raise RunsError(f"{where}: a $' is not closed")
                    c = text[i]
                    if c == "'":
                        i += 1
                        break
                    if c != "\\":
                        word += c.encode()
                        i += 1
                        continue
                    if i + 1 == n:
                        raise RunsError(f"{where}: a \\ ends the line")
                    e = text[i + 1]
                    if e == "x":
                        digits = text[i + 2:i + 4]
                        if not re.fullmatch(r"[0-9A-Fa-f]{2}", digits):
                            raise RunsError(f"{where}: \\x needs two hex digits")
                        if digits == "00":
                            raise RunsError(f"{where}: no argument holds a NUL byte")
                        word.append(int(digits, 16))
                        i += 4
                    elif e in C_ESCAPES:
                        word.append(C_ESCAPES[e])
                        i += 2
                    else:
                        raise RunsError(f"{where}: unknown escape \\{e} in $'...'")
                bare = False
            elif c == "\\":
                if i + 1 == n:
                    raise RunsError(f"{where}: a \\ ends the line")
                word += text[i + 1].encode()
                i += 2
                bare = False
            elif c == "<" and bare and not word:
                # Only as a word of its own: the redirection.
                if i + 1 < n and text[i + 1] not in " \t":
                    raise RunsError(f"{where}: write the redirection as '< FILE'")
                word += b"<"
                i += 1
                words.append((bytes(word), "redirect"))
                word = None
                break
            elif c in BASH_METACHARACTERS:
                raise RunsError(f"{where}: {c!r} means something to bash: quote it")
            else:
                word += c.encode()
                i += 1
        if word is not None:
            words.append((bytes(word), "word"))


def read_runs(path=RUNS):
    runs = []
    names = set()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            where = f"runs.txt:{number}"
            if not text.strip() or text.lstrip().startswith("#"):
                continue
            tokens = split_words(text, where)
            name, kind = tokens[0]
            if kind != "word" or not NAME.fullmatch(name.decode("utf-8", "replace")):
                raise RunsError(f"{where}: a run starts with its name ([A-Za-z0-9._-])")
            name = name.decode()
            if name in names:
                raise RunsError(f"{where}: the name {name} is taken")
            names.add(name)
            stdin = None
            rest = tokens[1:]
            redirects = [k for k, (_, kind) in enumerate(rest) if kind == "redirect"]
            if redirects:
                if redirects != [len(rest) - 2] or rest[-1][1] != "word":
                    raise RunsError(f"{where}: '< FILE' comes once, last")
                stdin = rest[-1][0].decode()
                rest = rest[:-2]
                if not os.path.lexists(os.path.join(HERE, stdin)):
                    raise RunsError(f"{where}: no input {stdin}")
            runs.append(Run(number, name, [w for w, _ in rest], stdin))
    return runs


def shell_word(word):
    """bash's quoting of one word (bytes), for a line to paste."""
    if word and re.fullmatch(rb"[A-Za-z0-9_./=:,+@%^-]+", word):
        return word.decode()
    try:
        text = word.decode()
        if text.isprintable() and "'" not in text:
            return "'" + text + "'"
    except UnicodeDecodeError:
        pass
    out = []
    i = 0
    while i < len(word):
        b = word[i]
        # Whole UTF-8 characters stay as they are.
        for length in (4, 3, 2):
            chunk = word[i:i + length]
            if len(chunk) == length and b >= 0xC2:
                try:
                    ch = chunk.decode()
                    if ch.isprintable():
                        out.append(ch)
                        i += length
                        break
                except UnicodeDecodeError:
                    pass
        else:
            if b in (0x27, 0x5C):
                out.append("\\" + chr(b))
            elif 0x20 <= b < 0x7F:
                out.append(chr(b))
            else:
                out.append(f"\\x{b:02x}")
            i += 1
    return "$'" + "".join(out) + "'"


def command_line(run, program_words):
    line = "cd tests/cli/corpus && " + " ".join([shell_word(w.encode()) for w in program_words] +
                                                 [shell_word(w) for w in run.words])
    if run.stdin:
        line += " < " + shell_word(run.stdin.encode())
    return line


def execute(run, command):
    """(status, stdout, stderr) of one run; status None on a timeout."""
    stdin = os.open(os.path.join(HERE, run.stdin or os.devnull), os.O_RDONLY)
    try:
        done = subprocess.run([os.fsencode(w) for w in command] + run.words, stdin=stdin,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=HERE,
                              timeout=TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired as e:
        return None, e.stdout or b"", e.stderr or b""
    finally:
        os.close(stdin)
    return done.returncode, done.stdout, done.stderr


def execute_all(runs, command):
    workers = min(32, (os.cpu_count() or 2) * 2)
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        return list(pool.map(lambda run: execute(run, command), runs))


def read_statuses():
    statuses = {}
    with open(STATUS, encoding="utf-8") as f:
        for line in f:
            name, status = line.split()
            statuses[name] = int(status)
    return statuses


def printable(line):
    """A line of output as it may go to a terminal, telling apart what the
    program wrote as text ("\\x01" in a message) from raw bytes: control
    characters other than the line's end as their pictures (U+2400 on),
    bytes that are no UTF-8 as <FF>."""
    text = line.decode("utf-8", "surrogateescape")
    out = []
    for ch in text:
        code = ord(ch)
        if 0xDC80 <= code <= 0xDCFF:
            out.append(f"<{code - 0xDC00:02X}>")
        elif ch == "\n":
            out.append(ch)
        elif code < 0x20:
            out.append(chr(0x2400 + code))
        elif code == 0x7F:
            out.append("\u2421")
        else:
            out.append(ch)
    text = "".join(out)
    return text if text.endswith("\n") else text + "\n\\ no line break at the end\n"


def short_diff(stream, want, got, name):
    lines = list(difflib.diff_bytes(difflib.unified_diff, want.splitlines(keepends=True),
                                    got.splitlines(keepends=True),
                                    f"expected/{name}.{stream}".encode(), b"now", n=2))
    shown = [printable(line) for line in lines[:DIFF_LINES]]
    if len(lines) > DIFF_LINES:
        shown.append(f"... {len(lines) - DIFF_LINES} more lines of the diff\n")
    return "".join(shown)


def record(command):
    runs = read_runs()
    results = execute_all(runs, command)
    timed_out = [run.name for run, (status, _, _) in zip(runs, results) if status is None]
    if timed_out:
        sys.exit("corpus: timed out, nothing recorded: " + ", ".join(timed_out))
    os.makedirs(EXPECTED, exist_ok=True)
    keep = {"status.txt"}
    for run, (_, out, err) in zip(runs, results):
        for stream, data in (("out", out), ("err", err)):
            keep.add(f"{run.name}.{stream}")
            with open(os.path.join(EXPECTED, f"{run.name}.{stream}"), "wb") as f:
                f.write(data)
    with open(STATUS, "w", encoding="utf-8", newline="\n") as f:
        for run, (status, _, _) in zip(runs, results):
            f.write(f"{run.name} {status}\n")
    for stale in sorted(set(os.listdir(EXPECTED)) - keep):
        os.remove(os.path.join(EXPECTED, stale))
    print(f"corpus: recorded {len(runs)} runs in {os.path.relpath(EXPECTED)}")
    return 0


def is_utf8(data):
    try:
        data.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


NUMBER = re.compile(rb"-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?")


def same_but_last_digits(want, got):
    """Equal, or equal but for numbers within 1e-12 of their size."""
    if want == got:
        return True
    a, b = NUMBER.split(want), NUMBER.split(got)
    if a != b:
        return False
    for x, y in zip(NUMBER.findall(want), NUMBER.findall(got)):
        fx, fy = float(x), float(y)
        if fx != fy and abs(fx - fy) > 1e-12 * max(abs(fx), abs(fy)):
            return False
    return True


def not_portable():
    """The runs another platform does not take, by name (not_portable.txt:
    a name and its reason a line)."""
    names = set()
    with open(os.path.join(HERE, "not_portable.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                names.add(line.split()[0])
    return names


def check(command, only, portable=False):
    runs = read_runs()
    try:
        statuses = read_statuses()
    except FileNotFoundError:
        sys.exit("corpus: nothing recorded yet: corpus.py record PROGRAM")
    stray = sorted(set(statuses) - {run.name for run in runs})
    if only:
        runs = [run for run in runs if fnmatch.fnmatchcase(run.name, only)]
    left_out = 0
    if portable:
        excluded = not_portable()
        kept = [run for run in runs if all(is_utf8(w) for w in run.words) and run.name not in excluded]
        left_out = len(runs) - len(kept)
        runs = kept
    results = execute_all(runs, command)
    failed = 0
    for run, (status, out, err) in zip(runs, results):
        problems = []
        if run.name not in statuses:
            problems.append("not recorded (corpus.py record)\n")
        else:
            if status is None:
                problems.append(f"timed out after {TIMEOUT_SECONDS} s\n")
            elif status != statuses[run.name]:
                problems.append(f"exit status {status}, expected {statuses[run.name]}\n")
            for stream, got in (("out", out), ("err", err)):
                try:
                    with open(os.path.join(EXPECTED, f"{run.name}.{stream}"), "rb") as f:
                        want = f.read()
                except FileNotFoundError:
                    problems.append(f"expected/{run.name}.{stream} is missing\n")
                    continue
                if got != want and not (portable and same_but_last_digits(want, got)):
                    problems.append(f"standard {'output' if stream == 'out' else 'error'} differs:\n" +
                                    short_diff(stream, want, got, run.name))
        if problems:
            failed += 1
            print(f"FAIL {run.name} (runs.txt:{run.line}): {command_line(run, command)}")
            for problem in problems:
                print("  " + problem.replace("\n", "\n  ").rstrip(" "), end="")
    for name in stray:
        print(f"FAIL {name}: recorded, but no such run in runs.txt (corpus.py record drops it)")
    print(f"corpus: {len(runs) - failed} of {len(runs)} runs as recorded" +
          (f", {len(stray)} recorded runs no longer in runs.txt" if stray else "") +
          (f" ({left_out} not portable, left out)" if portable else ""))
    return 1 if failed or stray else 0


def main(argv):
    # Diffs hold the pictures of control characters; a terminal that cannot
    # show them gets escapes.
    sys.stdout.reconfigure(errors="backslashreplace")
    args = argv[1:]
    if len(args) < 2 or args[0] not in ("record", "check"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    action, args = args[0], args[1:]
    only = None
    portable = False
    while action == "check" and args and args[0] in ("--only", "--portable"):
        if args[0] == "--portable":
            portable, args = True, args[1:]
            continue
        if len(args) < 3:
            print("corpus: --only GLOB, then PROGRAM", file=sys.stderr)
            return 2
        only, args = args[1], args[2:]
    *emulator, program = args
    if os.sep in program and os.path.exists(program):
        program = os.path.abspath(program)
    command = [*emulator, program]
    try:
        return record(command) if action == "record" else check(command, only, portable)
    except RunsError as e:
        print(f"corpus: {e}", file=sys.stderr)
        return 2
    except OSError as e:
        print(f"corpus: cannot run {' '.join(command)}: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
