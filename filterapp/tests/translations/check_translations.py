#!/usr/bin/env python3
"""Checks the program's translation files against its texts and the built translations.

For each language code:
  - every text the program has today (its code and its data files, brought into a copy of the
    translation files by the same step as the update_translations target) has a finished,
    non-empty translation, and the committed file already holds exactly those texts;
  - each translation keeps the placeholders of its text (%1 … %99, %n, %*, {} and {name}), its
    markup tags, its file-dialog patterns ("(*.jpg *.jpeg)") and its keyboard accelerator ("&F",
    one per text, different from the others of its menu bar where the texts' were);
  - the terms of the glossary are translated as the glossary gives them: a text that is a term
    (regardless of case) exactly so, a longer text that holds a term (or names one, the glossary's
    "named") with the term's translation or one of its accepted forms in that language (the
    glossary's "forms", for inflected languages) somewhere in it; the glossary gives every term
    in every language of the table;
  - the built .qm file holds the same translations as the committed .ts file.
Prints one line per code ("de: 463/463 translated") and every problem; exits with 1 on any.

Usage: check_translations.py --cmake CMAKE --lconvert LCONVERT --ts-folder DIR --qm-folder DIR
           --glossary FILE --codes CODE... -- UPDATE-ARGUMENTS...
(UPDATE-ARGUMENTS: the -D… -P … arguments of UpdateTranslations.cmake but TS_FOLDER and
WORK_FOLDER.)
"""
import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:\d{1,2}|n|\*)|\{[A-Za-z_]*\}")
TAG = re.compile(r"</?[A-Za-z][^<>]*>")
PATTERNS = re.compile(r"\((\*\.[^()]*)\)")
# "&" before a letter or digit marks the accelerator; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&([^&\s])")


def messages(path):
    """{(context, source): (translation, finished)} of a .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            text = translation.text or "" if translation is not None else ""
            found[(name, message.findtext("source"))] = (text, kind not in ("unfinished",
                                                                            "vanished",
                                                                            "obsolete"))
    return found


def message_problems(context, source, translation):
    """What a finished translation of `source` breaks; empty when nothing."""
    problems = []
    where = f"{context} / {source!r}"
    for name, pattern in (("placeholders", PLACEHOLDER), ("markup", TAG)):
        wanted = collections.Counter(pattern.findall(source))
        have = collections.Counter(pattern.findall(translation))
        if wanted != have:
            problems.append(f"{where}: {name} {sorted(wanted.elements())} became "
                            f"{sorted(have.elements())} in {translation!r}")
    if PATTERNS.findall(source) != PATTERNS.findall(translation):
        problems.append(f"{where}: file patterns changed in {translation!r}")
    accelerators = ACCELERATOR.findall(translation)
    if ACCELERATOR.search(source) and len(accelerators) != 1:
        problems.append(f"{where}: one accelerator wanted, {len(accelerators)} in "
                        f"{translation!r}")
    if not ACCELERATOR.search(source) and accelerators:
        problems.append(f"{where}: an accelerator the text has not in {translation!r}")
    return problems


def accelerator_clashes(found):
    """Contexts whose texts had different accelerators but whose translations share one."""
    by_context = collections.defaultdict(list)
    for (context, source), (translation, _) in found.items():
        if ACCELERATOR.search(source):
            by_context[context].append((source, translation))
    problems = []
    for context, texts in by_context.items():
        keys = [ACCELERATOR.search(t).group(1).lower() for _, t in texts
                if ACCELERATOR.search(t)]
        source_keys = [ACCELERATOR.search(s).group(1).lower() for s, _ in texts]
        if len(set(source_keys)) == len(source_keys) and len(set(keys)) != len(keys):
            problems.append(f"{context}: accelerators used twice among "
                            f"{[t for _, t in texts]}")
    return problems


def fold(text, code):
    """`text` in the form two spellings compare equal in regardless of case; Turkish pairs the
    dotted and dotless i its own way."""
    if code == "tr":
        text = text.replace("İ", "i").replace("I", "ı")
    return text.casefold()


def glossary_problems(glossary, codes):
    """What the glossary itself lacks: a term without a language of the table, a language outside
    the table, a list naming a term the glossary has not."""
    terms = glossary["terms"]
    problems = []
    for term, translations in terms.items():
        missing = [code for code in codes if not translations.get(code)]
        unknown = sorted(set(translations) - set(codes))
        if missing:
            problems.append(f"glossary: {term!r} has no translation for {missing}")
        if unknown:
            problems.append(f"glossary: {term!r} names languages outside the table {unknown}")
    named = [term for names in glossary.get("named", {}).values() for term in names]
    for term in [*glossary.get("whole_only", []), *named, *glossary.get("forms", {})]:
        if term not in terms:
            problems.append(f"glossary: {term!r} is listed but is no term")
    for term, by_code in glossary.get("forms", {}).items():
        unknown = sorted(set(by_code) - set(codes))
        if unknown:
            problems.append(f"glossary: forms of {term!r} for languages outside the table "
                            f"{unknown}")
    return problems


def terms_within(glossary, source):
    """The glossary's terms a longer text holds (whole words, regardless of case, a longer term
    before the shorter ones inside it) or names, in the order found."""
    spans = []
    found = []
    for term in sorted(glossary["terms"], key=len, reverse=True):
        if term in glossary.get("whole_only", []):
            continue
        for match in re.finditer(r"\b" + re.escape(term) + r"\b", source, re.IGNORECASE):
            if not any(start <= match.start() and match.end() <= end for start, end in spans):
                spans.append(match.span())
                found.append(term)
    return list(dict.fromkeys(found + glossary.get("named", {}).get(source, [])))


def term_problems(glossary, code, context, source, translation):
    """Where the translation of `source` into `code` leaves the glossary's terms."""
    terms = glossary["terms"]
    where = f"{context} / {source!r}"
    whole = {fold(term, "en"): term for term in terms}
    term = whole.get(fold(source, "en"))
    if term is not None:
        wanted = terms[term].get(code)
        if wanted is not None and fold(translation, code) != fold(wanted, code):
            return [f"{where}: {translation!r}, the glossary says {wanted!r}"]
        return []
    problems = []
    for term in terms_within(glossary, source):
        accepted = [terms[term].get(code)] + glossary.get("forms", {}).get(term, {}).get(code, [])
        accepted = [form for form in accepted if form]
        if accepted and not any(fold(form, code) in fold(translation, code) for form in accepted):
            problems.append(f"{where}: {translation!r} holds none of the glossary's forms of "
                            f"{term!r}: {accepted}")
    return problems


def update_copy(arguments, ts_folder, work):
    """Copies the .ts files into `work` and brings the program's texts into the copies."""
    for name in os.listdir(ts_folder):
        if name.endswith(".ts"):
            shutil.copy(os.path.join(ts_folder, name), work)
    run = subprocess.run([arguments.cmake, f"-DTS_FOLDER={work}", f"-DWORK_FOLDER={work}",
                          *arguments.update], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"updating a copy of the translation files failed:\n{run.stdout}{run.stderr}")


def built_messages(arguments, code, work):
    """The messages of the built .qm file of `code`, read back by lconvert."""
    qm = os.path.join(arguments.qm_folder, f"KavCollection_{code}.qm")
    if not os.path.exists(qm):
        return None
    out = os.path.join(work, f"built_{code}.ts")
    subprocess.run([arguments.lconvert, "-i", qm, "-of", "ts", "-o", out], check=True)
    return {key: text for key, (text, _) in messages(out).items()}


def main():
    parser = argparse.ArgumentParser()
    for name in ("--cmake", "--lconvert", "--ts-folder", "--qm-folder", "--glossary"):
        parser.add_argument(name, required=True)
    parser.add_argument("--codes", nargs="+", required=True)
    parser.add_argument("update", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    arguments.update = [a for a in arguments.update if a != "--"]
    glossary = json.load(open(arguments.glossary, encoding="utf-8"))

    failed = False
    for problem in glossary_problems(glossary, arguments.codes):
        print(problem)
        failed = True
    with tempfile.TemporaryDirectory() as work:
        update_copy(arguments, arguments.ts_folder, work)
        for code in arguments.codes:
            name = f"KavCollection_{code}.ts"
            if not os.path.exists(os.path.join(arguments.ts_folder, name)):
                print(f"{code}: no {name} (run the update_translations target and translate it)")
                failed = True
                continue
            committed = messages(os.path.join(arguments.ts_folder, name))
            current = messages(os.path.join(work, name))
            problems = []
            added = sorted(set(current) - set(committed))
            gone = sorted(set(committed) - set(current))
            if added or gone:
                problems.append("the file does not hold the program's texts (run the "
                                "update_translations target and translate what it adds): "
                                f"new {added}, no longer used {gone}")
            done = 0
            for (context, source), (translation, finished) in sorted(current.items()):
                if not finished or not translation:
                    problems.append(f"{context} / {source!r}: not translated")
                    continue
                done += 1
                problems += message_problems(context, source, translation)
                problems += term_problems(glossary, code, context, source, translation)
            problems += accelerator_clashes(current)
            built = built_messages(arguments, code, work)
            wanted = {key: text for key, (text, _) in committed.items()}
            if built is None:
                problems.append("no built .qm file")
            elif built != wanted:
                differing = sorted(k for k in set(built) | set(wanted)
                                   if built.get(k) != wanted.get(k))
                problems.append(f"the built .qm file differs from the .ts file: {differing[:5]}")
            print(f"{code}: {done}/{len(current)} translated"
                  + (f", {len(problems)} problem(s)" if problems else ""))
            for problem in problems:
                print(f"  {code}: {problem}")
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
