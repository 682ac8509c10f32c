"""Wraps the plain game variables as the service's answer would be: seal.py VARIABLES KEYS OUTPUT"""

import json
import subprocess
import sys
from pathlib import Path


def main(variables: Path, keys: Path, output: Path) -> None:
    answer = {
        "status": "ok",
        "gameVariableVersion": 0,
        "cohortId": 0,
        "gameVariables": json.loads(variables.read_bytes()),
        "files": [],
    }
    secret = json.loads(keys.read_bytes())
    command = ["openssl", "enc", "-aes-256-cbc", "-base64", "-A"]
    command += ["-K", secret["key"].encode().hex(), "-iv", secret["iv"].encode().hex()]
    sealed = subprocess.run(command, input=json.dumps(answer).encode(), stdout=subprocess.PIPE, check=True)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(sealed.stdout)


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
