"""The names part: a header's constants, and the feature names files read
as one table (a name given twice, or missing, stops the build)."""
import os
import unittest

from devdata_fixture import Scratch
from devdata import names


class HeaderNames(Scratch):
    def test_strings_numbers_and_members(self):
        header = self.put("Names.h", '''#pragma once
inline constexpr const char* kFolder = "ui/x";
inline constexpr int32_t kCount = 12;
struct Cell {
    static constexpr const char* kAtlas = "atlas_a";
};
''')
        found = names.header_names(header, ("kFolder", "kCount"))
        self.assertEqual((found["kFolder"], found["kCount"]), ("ui/x", 12))
        self.assertNotIn("kAtlas", found)
        self.assertEqual(names.header_names(header, ("kAtlas",), members=True)["kAtlas"], "atlas_a")
        with self.assertRaises(SystemExit):
            names.header_names(header, ("kMissing",))


def block(lines):
    return "namespace features::names {\n" + lines + "\n}  // namespace features::names\n"


class FeatureNamesFiles(Scratch):
    def files(self, **texts):
        for module, text in texts.items():
            self.put("features/%s/%sNames.h" % (module, module), text)
        old = names.FEATURE_NAMES
        names.FEATURE_NAMES = os.path.join(self.dir, "features", "*", "*Names.h")
        self.addCleanup(setattr, names, "FEATURE_NAMES", old)

    def test_every_file_read_inside_its_names_block(self):
        self.files(a=block('inline constexpr const char* kA = "a";') +
                   'inline constexpr const char* kOutside = "not a feature name";\n',
                   b=block("inline constexpr int32_t kB = 7;"))
        found = names.feature_names()
        self.assertEqual(found["kA"], "a")
        self.assertEqual(str(found["kB"]), "7")
        self.assertNotIn("kOutside", found)

    def test_a_name_given_by_two_files_fails(self):
        self.files(a=block('inline constexpr const char* kSame = "a";'),
                   b=block('inline constexpr const char* kSame = "b";'))
        with self.assertRaises(SystemExit):
            names.feature_names()

    def test_the_tree_names_files_agree(self):
        # The repository's own names files make one table.
        self.assertIn("kLevelTable", names.feature_names())


if __name__ == "__main__":
    unittest.main()
