import argparse
import sys
import time
from pathlib import Path

from .cache import Cache, locked
from .errors import ContentError
from .languages import EDITIONS
from .project import Project
from .stamp import Stamp

ROOT = Path(__file__).resolve().parents[2]
MOST_PROBLEMS_SHOWN = 40


def main():
    parser = argparse.ArgumentParser(description="Builds Kuvo's pictures, sounds, speech and texts.")
    choice = parser.add_mutually_exclusive_group()
    choice.add_argument(
        "--edition", choices=EDITIONS, default="English", metavar="NAME", help=", ".join(EDITIONS)
    )
    choice.add_argument("--all", action="store_true", help="every edition")
    parser.add_argument("--output", type=Path, default=ROOT / "build/content", metavar="DIR")
    parser.add_argument(
        "--previews", type=Path, metavar="PROGRAM", help="kuvo-drive, to shoot the previews the cache lacks"
    )
    arguments = parser.parse_args()

    started = time.monotonic()
    editions = list(EDITIONS) if arguments.all else [arguments.edition]
    try:
        with locked(arguments.output / ".lock"):
            stamp = Stamp(arguments.output, ROOT)
            if stamp.is_current(editions, with_previews=arguments.previews is not None):
                print(f"content: up to date ({time.monotonic() - started:.1f} s)")
                return 0
            stamp.forget(editions)
            project = Project(ROOT, arguments.output, editions, Cache())
            project.build()
            missing = project.previews.missing(editions) if arguments.previews else []
            if missing:
                project.previews.shoot(arguments.previews, missing)
                project = Project(ROOT, arguments.output, editions, Cache())
                project.build()
            stamp.record(editions, has_previews=not project.previews.missing(editions))
    except ContentError as error:
        problems = str(error).replace(f"{ROOT}/", "").splitlines()
        print(*problems[:MOST_PROBLEMS_SHOWN], sep="\n", file=sys.stderr)
        print(f"content: failed with {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"content: {project.output.changed} files changed in {time.monotonic() - started:.1f} s")
    return 0
