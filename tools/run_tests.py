"""Runs a GoogleTest program in several processes at once, and prints what failed and the totals."""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SHARDS_PER_JOB = 3
PASSED = re.compile(r"^\[       OK \]", re.MULTILINE)
FAILED = re.compile(r"^\[ RUN      \](?:(?!^\[       OK \]|^\[ RUN      \]).)*?^\[  FAILED  \].*?$", re.M | re.S)


def run_shard(command, index, count):
    """Returns how many tests of one shard passed, and a report for each that did not."""
    environment = os.environ | {"GTEST_SHARD_INDEX": str(index), "GTEST_TOTAL_SHARDS": str(count)}
    result = subprocess.run(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = result.stdout.decode(errors="replace")
    failures = FAILED.findall(output)
    finished = "[  PASSED  ]" in output
    if result.returncode != 0 and not (finished and failures):
        last_test = output[max(output.rfind("[ RUN      ]"), 0) :]
        failures.append(f"{last_test}\n[  FAILED  ] the tests ended with status {result.returncode}")
    return len(PASSED.findall(output)), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--filter", default="*")
    arguments = parser.parse_args()

    command = [arguments.program, f"--gtest_filter={arguments.filter}"]
    count = arguments.jobs * SHARDS_PER_JOB
    with ThreadPoolExecutor(arguments.jobs) as pool:
        shards = list(pool.map(lambda index: run_shard(command, index, count), range(count)))

    passed = sum(passes for passes, _ in shards)
    failures = [failure for _, reports in shards for failure in reports]
    print(*failures, f"{passed} passed, {len(failures)} failed", sep="\n\n")
    return 0 if passed and not failures else 1


if __name__ == "__main__":
    sys.exit(main())
