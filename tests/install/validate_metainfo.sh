#!/usr/bin/env bash
# Validates AppStream metadata with the release's own appstreamcli, as
# `appstreamcli validate` or `validate-tree` (MODE), and fails on every
# finding but one, which depends on the validator's generation:
# - AppStream 1.0 and later: url-homepage-missing. Every desktop application
#   is asked for a homepage, and the program has no public home yet to name;
#   an address made up to quiet the validator would send users nowhere.
# - AppStream 0.16: unknown-tag developer, an information, not a warning.
#   The developer is named in the <developer> element that 1.0 asks for in
#   place of <developer_name>; the older validator does not know it yet and
#   reads past it.
# Pedantic hints are not findings.
#
#   validate_metainfo.sh APPSTREAMCLI MODE PATH
set -uo pipefail

appstreamcli=$1
mode=$2
path=$3
version=$("$appstreamcli" --version | sed -n 's/^AppStream version: //p')
if [[ -z $version ]]; then
    echo "validate_metainfo: cannot read the version of $appstreamcli" >&2
    exit 1
fi
if [[ $version == 0.* ]]; then
    accepted='unknown-tag developer'
else
    accepted='url-homepage-missing'
fi

output=$("$appstreamcli" "$mode" --no-net "$path" 2>&1)
status=$?
echo "$output"
# Findings come one a line (indented under the file's name by validate-tree):
# "E: ", "W: " or "I: ", where, then the tag and what it is about.
findings=$(grep -E '^[[:space:]]*[EWI]: ' <<<"$output" | sed 's/^[[:space:]]*//' || true)
unexpected=''
while IFS= read -r finding; do
    [[ -n $finding ]] || continue
    what=$(cut -d' ' -f3- <<<"$finding")
    [[ $what == "$accepted" ]] || unexpected+="$finding"$'\n'
done <<<"$findings"
if [[ -n $unexpected ]]; then
    echo "validate_metainfo: findings beyond the one accepted for AppStream $version ($accepted):" >&2
    echo -n "$unexpected" >&2
    exit 1
fi
if ((status != 0)) && [[ -z $findings ]]; then
    echo "validate_metainfo: appstreamcli $mode failed (exit $status) without a finding" >&2
    exit 1
fi
echo "validate_metainfo: $mode passes${findings:+, with only the finding accepted for AppStream $version}"
