"""Finds the assets that the C++ sources name outright, so that a misspelt name fails the build."""
import re

# A literal that is followed by anything but the closing bracket or a comma is only the start of a name.
REFERENCE = re.compile(r'\b(Picture|Sound|Speech|GetText|GetContentText)[({]\s*"([^"\\]+)"\s*[)},]')
COMMENT = re.compile(r"(?:^|(?<=\s))//.*", re.M)


def find_missing(source_folder, known):
    """`known` holds the names that exist for each of the functions in REFERENCE."""
    for file in sorted(source_folder.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        code = COMMENT.sub("", file.read_text(encoding="utf-8"))
        for match in REFERENCE.finditer(code):
            kind, name = match.groups()
            if name.partition("#")[0] not in known[kind]:
                line = code.count("\n", 0, match.start()) + 1
                yield f'{file}:{line}: no content for {kind}("{name}")'
