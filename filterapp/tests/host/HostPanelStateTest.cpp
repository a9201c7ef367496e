// What the host bottom panel shows for each kind of host record and number of open files.

#include <gtest/gtest.h>

#include "host/HostPanelState.h"

namespace {

using hostDetector::HostInfo;
using ui::common::HostPanelState;

// One row of the table. The fields up to `files` are what the test feeds in, and `text`, `brush`,
// `apply` and `savesLastEditFirst` are what it expects back. Rows are filled by position, so a
// field added in the middle shifts the meaning of all the values after it in each row.
struct PanelCase {
    const char* name;
    HostInfo::HostType type;
    const char* hostName;
    const char* fileName;
    bool smartLayer;
    unsigned files;
    const char* text;
    bool brush;
    const char* apply;
    bool savesLastEditFirst;
};

class HostPanelStateTest : public testing::TestWithParam<PanelCase> {};

// Builds a host record from the row, derives the panel state from it and the file count, and
// compares all four results. The checks are EXPECT, so one wrong value does not hide the others in
// the same row.
TEST_P(HostPanelStateTest, ShowsTheHostAndTheFiles) {
    const PanelCase& row = GetParam();
    // Type and name are passed separately because both matter: the AffinityPhoto row has the
    // Photoshop type, yet expects no brush and a last edit saved first.
    HostInfo host(QString::fromUtf8(row.hostName), QStringLiteral("statistics"), row.type);
    host.setCurrentFileName(QString::fromUtf8(row.fileName));
    host.setSmartLayer(row.smartLayer);
    const HostPanelState state = HostPanelState::of(host, row.files);
    EXPECT_EQ(state.text.toStdString(), row.text);
    EXPECT_EQ(state.brushAvailable, row.brush);
    EXPECT_EQ(state.applyText().toStdString(), row.apply);
    EXPECT_EQ(state.savesLastEditFirst, row.savesLastEditFirst);
}

// The file name is expected in the text only with a single file: "a.tif" with 3 files still gives
// "images". Zero files read as the singular, and two files give "Apply all" for Bryndle but
// "Apply" for Others. The last argument turns the row's name into the test's suffix, so names must
// be unique and usable in an identifier.
INSTANTIATE_TEST_SUITE_P(
    Hosts, HostPanelStateTest,
    testing::Values(
        PanelCase{"PhotoshopFileName", HostInfo::Photoshop, "Adobe Photoshop 2021", "beach.psd",
                  false, 1, "You\u2019re modifying \u201cbeach.psd\u201d from Adobe Photoshop 2021",
                  true, "Apply", false},
        PanelCase{"PhotoshopSmartLayer", HostInfo::Photoshop, "Photoshop", "", true, 1,
                  "You\u2019re modifying image from Photoshop", false, "Apply", false},
        PanelCase{"AffinityPhoto", HostInfo::Photoshop, "AffinityPhoto", "a.afphoto", false, 1,
                  "You\u2019re modifying \u201ca.afphoto\u201d from AffinityPhoto", false, "Apply",
                  true},
        PanelCase{"LightroomOneFile", HostInfo::Lightroom, "Lightroom", "", false, 1,
                  "You\u2019re modifying image from Lightroom", false, "Apply", true},
        PanelCase{"LightroomThreeFiles", HostInfo::Lightroom, "Lightroom", "a.tif", false, 3,
                  "You\u2019re modifying images from Lightroom", false, "Apply all", true},
        PanelCase{"BryndleTwoFiles", HostInfo::Bryndle, "Qel Bryndle 2", "", false, 2,
                  "You\u2019re modifying images from Qel Bryndle 2", false, "Apply all", true},
        PanelCase{"BryndleNoFile", HostInfo::Bryndle, "Qel Bryndle 1", "", false, 0,
                  "You\u2019re modifying image from Qel Bryndle 1", false, "Apply", true},
        PanelCase{"OthersTwoFiles", HostInfo::Others, "ACDSee Ultimate", "", false, 2,
                  "You\u2019re modifying images from ACDSee Ultimate", false, "Apply", true},
        PanelCase{"PhotoshopManyFiles", HostInfo::Photoshop, "Photoshop", "x.psd", false, 2,
                  "You\u2019re modifying images from Photoshop", true, "Apply", false}),
    [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

}  // namespace
