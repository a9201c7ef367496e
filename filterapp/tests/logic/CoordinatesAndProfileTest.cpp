// Coordinate conversion against the engine's geometry, and the display profile.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

#include "LogicTestSupport.h"
#include "VirtualDisplay.h"
#include "logic/ColorProfileManager.h"
#include "logic/CoordinateConverter.h"
#include "logic/KavPlugin.h"
#include "logic/RawDataFile.h"
#include "logic/ScreenProfile.h"
#include "logic/ValueJson.h"
#include "qelcorrectionengine/Agent.h"
#include "qelframework/Image.h"

namespace kav::plugin::logic {
namespace {

// The engine is started once before the first test and shut down after the last. A fatal failure
// in SetUp keeps the tests from running without an engine.
class EngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(Qel::Engine::Initialize(createDefaultEngineConfiguration()));
    }
    void TearDown() override { Qel::Engine::Finalize(); }
};
// Runs during static initialisation, so the environment is registered before the tests start. The
// test framework takes ownership of the object, which therefore must not be deleted here.
const auto* const g_engine = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

// An agent on a 300 × 200 image with a geometry target turned by `rotation`.
struct Geometry {
    // The pixel buffer is handed over to the image. The image itself is held by a plain pointer,
    // and the reference obtained from new is given back in the destructor.
    explicit Geometry(int rotation) {
        auto pixels = std::make_unique<Qel::PixelData>(Qel::kSample8, Qel::kLayoutRGBInterleaved,
                                                       300, 200, "");
        image = new Qel::Image(std::move(pixels), 300, 200, Qel::kSample8);
        agent = std::make_unique<Qel::Agent>(image);
        target = agent->AddTarget("GeometryTarget", Qel::kCorrectionModePreview,
                                  Qel::Dictionary{{"OutputRotation", Qel::Value(rotation)}},
                                  Qel::Filter::IdentityFilter());
    }
    // The order matters: the agent was built on the image and has to go while the image is still
    // held. Left to the member destructors, it would be destroyed only after this body had
    // released the image. The target comes from the agent and is not deleted here.
    ~Geometry() {
        agent.reset();
        image->Release();
    }
    Qel::Image* image;
    std::unique_ptr<Qel::Agent> agent;
    Qel::Target* target;
};

// The coordinates are spliced in as text, so the caller also chooses their JSON type: "0.2,0.7"
// gives real numbers and "1,0" gives integers, which the converter treats differently. The second
// point and vignetteCenterY are fixed.
Qel::Dictionary tree(const std::string& centre, const std::string& vignetteX) {
    return kav::ValueFromJson(
               R"({"LocalParameters":[{"Id":"1","Geometry":{"PositiveControlPoints":[{"Center":[)" +
               centre + R"(]},{"Center":[0.5,0.5]}]}}],
               "QuillonParams":{"FinishingAdjustments":{"vignetteCenterX":)" +
               vignetteX + R"(,"vignetteCenterY":0.75}}})")
        .AsDictionary();
}

// Goes through JSON text so that the nested value can be reached with plain indexing; `point`
// counts within the first entry.
nlohmann::json centreOf(const Qel::Dictionary& parameters, size_t point) {
    return nlohmann::json::parse(kav::ValueToJson(
        parameters))["LocalParameters"][0]["Geometry"]["PositiveControlPoints"][point]["Center"];
}

// Converts a tree from output to input coordinates, then takes each point back and expects the
// starting values. Rotations 1 and 3 are quarter turns, which swap the 300 × 200 image to 200 ×
// 300; 2 is a half turn and keeps the size.
TEST(CoordinateConverter, RoundTripsForEveryRotation) {
    struct Case {
        int rotation;
        Qel::Size size;
        // True where the conversion must leave the coordinates as they are.
        bool identity;
    };
    for (const Case& c : {Case{0, {300, 200}, true}, Case{1, {200, 300}, false},
                          Case{2, {300, 200}, false}, Case{3, {200, 300}, false}}) {
        Geometry geometry(c.rotation);
        CoordinateConverter converter;
        // Has to come before any conversion; a converter that has not been given a target refuses
        // them.
        converter.fetchEngineConverter(geometry.target);
        EXPECT_EQ(converter.getAutoRotatedInputImageSize(), c.size) << c.rotation;

        Qel::Dictionary parameters = tree("0.2,0.7", "0.25");
        ASSERT_TRUE(converter.convertToInputCoordinates(parameters));
        const nlohmann::json centre = centreOf(parameters, 0);
        auto x = centre[0].get<float>();
        auto y = centre[1].get<float>();
        // Compares two truth values: without rotation both coordinates must be unchanged, and with
        // rotation at least one must differ. This keeps a converter that does nothing from
        // passing, as the round trip alone would not notice it.
        EXPECT_EQ(std::fabs(x - 0.2F) < 1e-5F && std::fabs(y - 0.7F) < 1e-5F, c.identity)
            << c.rotation << ": " << centre;
        // A half turn maps a normalised coordinate v to 1 - v, so (0.2, 0.7) becomes (0.8, 0.3).
        if (c.rotation == 2) {
            EXPECT_NEAR(x, 0.8F, 1e-5F);
            EXPECT_NEAR(y, 0.3F, 1e-5F);
        }
        // The coordinates are changed in place, so x and y hold the output position again
        // afterwards.
        ASSERT_TRUE(converter.convertCoord("InputImage", "OutputImage", x, y, true));
        EXPECT_NEAR(x, 0.2F, 1e-5F) << c.rotation;
        EXPECT_NEAR(y, 0.7F, 1e-5F) << c.rotation;

        // The vignette centre is stored as two separate members, not as an array, yet both have to
        // be converted together: a quarter turn makes each new coordinate depend on the other old
        // one.
        const auto vignette = nlohmann::json::parse(
            kav::ValueToJson(parameters))["QuillonParams"]["FinishingAdjustments"];
        float vx = vignette["vignetteCenterX"].get<float>();
        float vy = vignette["vignetteCenterY"].get<float>();
        ASSERT_TRUE(converter.convertCoord("InputImage", "OutputImage", vx, vy, true));
        EXPECT_NEAR(vx, 0.25F, 1e-5F) << c.rotation;
        EXPECT_NEAR(vy, 0.75F, 1e-5F) << c.rotation;

        // Scales normalised values by the size of the rotated image: (0.5, 1.0) becomes (150, 200)
        // at 300 × 200 and (100, 300) at 200 × 300.
        float px = 0.5F;
        float py = 1.0F;
        ASSERT_TRUE(converter.denormalizeCoords("OutputImage", px, py));
        EXPECT_FLOAT_EQ(px, static_cast<float>(c.size.width) / 2.0F);
        EXPECT_FLOAT_EQ(py, static_cast<float>(c.size.height));
    }
}

TEST(CoordinateConverter, PointsThatCannotBeConvertedStayAsTheyWere) {
    // Without a target each call returns false, and the tree is left equal to its copy.
    CoordinateConverter unloaded;
    Qel::Dictionary before = tree("0.2,0.7", "0.25");
    Qel::Dictionary parameters = before;
    EXPECT_FALSE(unloaded.convertToInputCoordinates(parameters));
    EXPECT_EQ(parameters, before);
    float x = 0.5F;
    float y = 0.5F;
    EXPECT_FALSE(unloaded.denormalizeCoords("OutputImage", x, y));
    EXPECT_FALSE(unloaded.convertCoord("OutputImage", "InputImage", x, y, false));

    Geometry geometry(2);
    CoordinateConverter converter;
    converter.fetchEngineConverter(geometry.target);
    // Integer coordinates are not converted; the entry's later points are skipped.
    parameters = tree("1,0", "1");
    // True does not mean that a point was changed: here the tree holds integer coordinates that
    // are passed over, and the call still succeeds.
    ASSERT_TRUE(converter.convertToInputCoordinates(parameters));
    // The half turn would have made this [0,1].
    EXPECT_EQ(centreOf(parameters, 0), nlohmann::json::parse("[1,0]"));
    EXPECT_EQ(centreOf(parameters, 1), nlohmann::json::parse("[0.5,0.5]"));
    const auto vignette = nlohmann::json::parse(
        kav::ValueToJson(parameters))["QuillonParams"]["FinishingAdjustments"];
    EXPECT_EQ(vignette["vignetteCenterX"], 1);
    // The integer x holds back its partner as well; converted, 0.75 would have become 0.25.
    EXPECT_EQ(vignette["vignetteCenterY"], 0.75);

    // "QuillonParams" without "FinishingAdjustments" still converts the rest.
    parameters = kav::ValueFromJson(std::string(R"({"QuillonParams":{"Other":1},"Keep":"yes"})"))
                     .AsDictionary();
    EXPECT_TRUE(converter.convertToInputCoordinates(parameters));
    EXPECT_EQ(parameters.GetValueForKey("Keep").AsString(), "yes");
}

// With no profile stored, a path already in the parameters is left alone; once one is stored, it
// overwrites that path. The update signal fires on each set-up call, even when the path is the
// same as before, so two calls give two updates.
TEST(ColorProfileManager, InjectsTheStoredProfile) {
    ColorProfileManager manager;
    int updates = 0;
    manager.colorProfileUpdate.connect([&] { ++updates; });
    Qel::Dictionary parameters{{"OutputICCProfile", Qel::Value("/kept.icc")}};
    manager.injectColorProfile(parameters);
    EXPECT_EQ(parameters.GetValueForKey("OutputICCProfile").AsString(), "/kept.icc");
    manager.setupColorProfile("/screen.icc");
    manager.setupColorProfile("/screen.icc");
    EXPECT_EQ(updates, 2);
    manager.injectColorProfile(parameters);
    EXPECT_EQ(parameters.GetValueForKey("OutputICCProfile").AsString(), "/screen.icc");
}

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // A null value unsets the variable, which is not the same as setting it to an empty string.
    // The old value is copied before the change, because the pointer from getenv may not survive
    // setenv.
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Puts back the old value, or unsets the variable if it had none. Objects for the same
    // variable must therefore end in reverse order of creation, as nested scopes do.
    ~ScopedEnvironment() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Just the pointer is kept, so the name has to outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(ColorProfileManager, WithoutX11TheDisplayIsSrgb) {
    ColorProfileManager manager;
    // A path is stored first, so that the empty path below shows it was cleared. The counter is
    // connected afterwards and does not see this call.
    manager.setupColorProfile("/old.icc");
    int updates = 0;
    manager.colorProfileUpdate.connect([&] { ++updates; });
    // Tries DISPLAY unset, then naming a display that has no server. The cast gives both list
    // elements the same type, without which the loop's list would not compile.
    for (const char* display : {static_cast<const char*>(nullptr), ":987"}) {
        ScopedEnvironment environment("DISPLAY", display);
        manager.setupColorProfileFromWindow(nullptr);
        EXPECT_EQ(manager.getColorProfilePath(), "");
    }
    EXPECT_EQ(updates, 2);
}

// Sets the root window's colour profile property on the display.
void setRootProfile(const std::string& display, const std::vector<unsigned char>& bytes) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // 12 is the length of the atom's name, and the 0 before it asks the server to create the atom
    // if it does not exist yet.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, 12, "_ICC_PROFILE"), nullptr);
    // Checked, so that the server has applied the change before the test reads it
    // through a connection of its own.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, screen->root,
                                                atom->atom, XCB_ATOM_CARDINAL, 8,
                                                static_cast<uint32_t>(bytes.size()), bytes.data()));
    EXPECT_EQ(error, nullptr);
    // Replies and errors from xcb are allocated with malloc and belong to the caller; free accepts
    // the null error of a successful request.
    std::free(error);
    std::free(atom);
    xcb_disconnect(connection);
}

// Needs a running X server and is skipped without one. It stores two profiles in turn and follows
// the files made from them.
TEST(ColorProfileManager, ReadsTheRootWindowProfileIntoAFreshFile) {
    kavtest::VirtualDisplay display;
    if (!display.reachable()) {
        GTEST_SKIP() << "no Xvfb to run an X server";
    }
    logictest::TempFolder folder;
    ScopedEnvironment displayVariable("DISPLAY", display.name().c_str());
    // Sends temporary files into the test's own folder, where they can be counted. Both variables
    // are restored before the folder and the display go away, as locals are destroyed in reverse
    // order.
    ScopedEnvironment temporary("TMPDIR", folder.root().c_str());

    std::vector<unsigned char> first(3000);
    // The bytes wrap modulo 256 (i = 9 gives 279, stored as 23), so they include zeros and high
    // values, and lost or shifted data would show in the comparison.
    for (size_t i = 0; i < first.size(); ++i) {
        first[i] = static_cast<unsigned char>(i * 31);
    }
    setRootProfile(display.name(), first);
    std::string why;
    // Called directly first because it gives a reason on failure, whereas the manager yields just
    // a path.
    ASSERT_TRUE(readScreenProfile(why)) << why;
    ColorProfileManager manager;
    manager.setupColorProfileFromWindow(nullptr);
    const std::string firstPath = manager.getColorProfilePath();
    ASSERT_NE(firstPath, "");
    EXPECT_EQ(std::filesystem::path(firstPath).parent_path(), folder.root());
    EXPECT_NE(firstPath.find("-CurrentScreenProfile.icc"), std::string::npos);
    std::vector<char> written;
    ASSERT_TRUE(readRawDataFile(firstPath, written));
    EXPECT_EQ(std::vector<unsigned char>(written.begin(), written.end()), first);

    const std::vector<unsigned char> second(100, 7);
    setRootProfile(display.name(), second);
    manager.setupColorProfileFromWindow(nullptr);
    const std::string secondPath = manager.getColorProfilePath();
    // The second profile gets a new path, so a changed path is enough to notice a changed profile.
    EXPECT_NE(secondPath, firstPath);
    EXPECT_FALSE(std::filesystem::exists(firstPath));  // replaced, so removed
    ASSERT_TRUE(readRawDataFile(secondPath, written));
    EXPECT_EQ(written.size(), 100U);
    // One file is left, the current profile; neither the first one nor an intermediate file
    // remains.
    EXPECT_EQ(folder.entries().size(), 1U);
}

}  // namespace
}  // namespace kav::plugin::logic
