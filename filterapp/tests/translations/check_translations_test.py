#!/usr/bin/env python3
"""The translation check's rules on single texts: what a translation must keep of its text, and
the glossary's terms in texts that are a term, hold one or name one."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_translations  # noqa: E402


class MessageRules(unittest.TestCase):
    def problems(self, source, translation):
        return check_translations.message_problems("Ctx", source, translation)

    def test_a_faithful_translation_passes(self):
        for source, translation in (
                ("Saving %1 of %2", "%2 件中 %1 件を保存中"),
                ("Saving %* of %*", "%* von %* wird gespeichert"),
                ("{} images", "{} Bilder"),
                ("<b>%1</b> MP", "<b>%1</b> Mpx"),
                ("JPEG image (*.jpg *.jpeg)", "JPEG-Bild (*.jpg *.jpeg)"),
                ("&File", "ファイル(&F)"),
                ("Salt && pepper", "Sel && poivre"),
                ("100%", "100 %")):
            self.assertEqual(self.problems(source, translation), [], source)

    def test_what_a_translation_must_keep(self):
        for source, translation, what in (
                ("The preset %1 could not be renamed.", "Die Vorgabe konnte nicht.", "placeholders"),
                ("%1 of %2", "%1 von %1", "placeholders"),
                ("{} images", "images", "placeholders"),
                ("<b>%1</b>", "%1", "markup"),
                ("TIFF image (*.tif *.tiff)", "TIFF-Bild (*.tif)", "file patterns"),
                ("&File", "Datei", "accelerator"),
                ("&File", "&Da&tei", "accelerator"),
                ("File", "&Datei", "accelerator")):
            found = self.problems(source, translation)
            self.assertEqual(len(found), 1, (source, translation, found))
            self.assertIn(what, found[0])

    def test_menu_accelerators_stay_different(self):
        def found(translations):
            return check_translations.accelerator_clashes(
                {("Menu", s): (t, True) for s, t in translations})
        self.assertEqual(found([("&File", "&Fichier"), ("&Edit", "É&dition"),
                                ("&Help", "Aid&e")]), [])
        self.assertEqual(len(found([("&File", "&Fichier"), ("&Edit", "É&dition"),
                                    ("&Help", "Ai&de")])), 1)


GLOSSARY = {
    "terms": {
        "Highlights": {"de": "Lichter", "ru": "Светлые участки", "tr": "Vurgular"},
        "Hue": {"de": "Farbton", "ru": "Цветовой тон", "tr": "Renk tonu"},
        "Split": {"de": "Geteilt", "ru": "Разделение", "tr": "Bölünmüş"},
        "Split Toning": {"de": "Teiltonung", "ru": "Раздельное тонирование",
                         "tr": "Bölünmüş tonlama"},
        "Color Filter": {"de": "Farbfilter", "ru": "Цветной фильтр", "tr": "Renk filtresi"},
    },
    "whole_only": ["Split"],
    "named": {"Split warm/cool": ["Split Toning"]},
    "forms": {"Highlights": {"ru": ["светлых участк"], "tr": ["vurgu"]}, "Hue": {"ru": ["тон"]}},
}


class GlossaryRules(unittest.TestCase):
    def problems(self, code, source, translation):
        return check_translations.term_problems(GLOSSARY, code, "Ctx", source, translation)

    def test_terms_kept(self):
        for code, source, translation in (
                ("de", "Highlights", "Lichter"),
                ("de", "COLOR FILTER", "FARBFILTER"),
                ("tr", "COLOR FILTER", "RENK FİLTRESİ"),
                ("de", "Highlights Hue", "Farbton Lichter"),
                ("ru", "Highlights Hue", "Тон светлых участков"),
                ("tr", "Highlights Hue", "Vurgu renk tonu"),
                ("de", "Split warm/cool", "Teiltonung warm/kalt"),
                ("de", "Split preview", "Geteilte Vorschau"),
                ("de", "Good to know", "Gut zu wissen")):
            self.assertEqual(self.problems(code, source, translation), [], (code, source))

    def test_terms_left(self):
        for code, source, translation, term in (
                ("de", "Highlights", "Spitzlichter", "Lichter"),
                ("ru", "Highlights Hue", "Тон светов", "Highlights"),
                ("de", "Split warm/cool", "Geteilt warm/kalt", "Split Toning"),
                ("ru", "Split warm/cool", "Раздельное тепло/холод", "Split Toning")):
            found = self.problems(code, source, translation)
            self.assertEqual(len(found), 1, (code, source, found))
            self.assertIn(term, found[0])

    def test_longer_term_before_the_shorter_inside_it(self):
        self.assertEqual(check_translations.terms_within(GLOSSARY, "Split Toning Hue"),
                         ["Split Toning", "Hue"])

    def test_glossary_gives_every_language(self):
        self.assertEqual(check_translations.glossary_problems(GLOSSARY, ["de", "ru", "tr"]), [])
        found = check_translations.glossary_problems(GLOSSARY, ["de", "ru", "tr", "fr"])
        self.assertEqual(len(found), len(GLOSSARY["terms"]))
        self.assertTrue(all("'fr'" in problem for problem in found), found)
        found = check_translations.glossary_problems(GLOSSARY, ["de", "ru"])
        self.assertTrue(any("outside the table" in problem for problem in found), found)


if __name__ == "__main__":
    unittest.main()
