#!/usr/bin/env python3
"""The translation check's rules on single texts: what a translation must keep of its text."""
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


if __name__ == "__main__":
    unittest.main()
