"""Prints the Authorization header that botocore gives a request: sign.py REQUEST.json"""

import json
import sys

from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

with open(sys.argv[1], encoding="utf-8") as file:
    given = json.load(file)

request = AWSRequest(given["method"], given["url"], given["headers"], given["body"].encode())
request.context["timestamp"] = given["time"]
signer = S3SigV4Auth(Credentials(given["accessKey"], given["secretKey"], given["token"] or None), "s3", given["region"])
signer._modify_request_before_signing(request)
to_sign = signer.string_to_sign(request, signer.canonical_request(request))
signer._inject_signature_to_request(request, signer.signature(to_sign, request))
print(request.headers["Authorization"])
