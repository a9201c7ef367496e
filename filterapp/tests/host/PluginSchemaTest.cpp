// The host link's schema as generated from the proto files: messages, fields, enums and methods
// from the descriptors, and messages on the wire, decoded by protoc itself.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Empty.pb.h"
#include "PhotoshopFilterPlugin.pb.h"
#include "ProgramRun.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using namespace qel::kav4::rpc;

// Reaches the file through a generated message, so the tests look at the schema compiled into this
// program and not at a proto file on disk.
const FileDescriptor& pluginFile() { return *RunOptions::descriptor()->file(); }

// Gives null for a name the schema does not hold, so a caller has to check the result unless the
// name has been found before.
const Descriptor* messageNamed(const std::string& name) {
    return pluginFile().pool()->FindMessageTypeByName("qel.kav4.rpc." + name);
}

TEST(PluginSchema, FilesAndPackage) {
    const FileDescriptor& empty = *Empty::descriptor()->file();
    EXPECT_EQ(empty.name(), "Empty.proto");
    EXPECT_EQ(empty.package(), "qel.kav4.rpc");
    EXPECT_EQ(empty.syntax(), FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(empty.message_type_count(), 1);
    EXPECT_EQ(Empty::descriptor()->field_count(), 0);

    EXPECT_EQ(pluginFile().name(), "PhotoshopFilterPlugin.proto");
    EXPECT_EQ(pluginFile().package(), "qel.kav4.rpc");
    EXPECT_EQ(pluginFile().syntax(), FileDescriptor::SYNTAX_PROTO3);
    // Has to stop the test on a mismatch, because the next line reads the dependency at index 0.
    ASSERT_EQ(pluginFile().dependency_count(), 1);
    EXPECT_EQ(pluginFile().dependency(0)->name(), "Empty.proto");
    EXPECT_EQ(pluginFile().message_type_count(), 5);
    EXPECT_EQ(pluginFile().service_count(), 1);
}

// Checks both directions: each row must match a field, and the counts at the end must leave no
// field over. The rows cover five messages, the number that FilesAndPackage expects, so an added
// message or field fails one of the two tests.
TEST(PluginSchema, MessagesHoldExactlyTheseFields) {
    const struct {
        const char* message;
        const char* field;
        int number;
        FieldDescriptor::Type type;
        const char* typeName;  // of an enum or message field
    } fields[] = {
        {"RunOptions", "is_smart_layer", 1, FieldDescriptor::TYPE_BOOL, ""},
        {"RunOptions", "is_called_by_stool", 2, FieldDescriptor::TYPE_BOOL, ""},
        {"RunOptions", "stool_available", 3, FieldDescriptor::TYPE_BOOL, ""},
        {"RunOptions", "preset_name", 4, FieldDescriptor::TYPE_STRING, ""},
        {"RunOptions", "stool_mode", 5, FieldDescriptor::TYPE_ENUM,
         "qel.kav4.rpc.RunOptions.ST_mode"},
        {"FilterParameters", "data", 1, FieldDescriptor::TYPE_STRING, ""},
        {"PhotoshopImageInfo", "width", 1, FieldDescriptor::TYPE_INT32, ""},
        {"PhotoshopImageInfo", "height", 2, FieldDescriptor::TYPE_INT32, ""},
        {"PhotoshopImageInfo", "depth", 3, FieldDescriptor::TYPE_ENUM,
         "qel.kav4.rpc.PhotoshopImageInfo.ImageDepth"},
        {"PhotoshopImageInfo", "filePath", 4, FieldDescriptor::TYPE_STRING, ""},
        {"PhotoshopImageInfo", "original_image_path", 5, FieldDescriptor::TYPE_STRING, ""},
        {"PhotoshopImageInfo", "params", 6, FieldDescriptor::TYPE_MESSAGE,
         "qel.kav4.rpc.FilterParameters"},
        {"PhotoshopPluginReturnStatus", "brush_mode", 1, FieldDescriptor::TYPE_BOOL, ""},
        {"PhotoshopColorProfileInfo", "filePath", 1, FieldDescriptor::TYPE_STRING, ""},
    };
    // Counts the rows that were found for each message, for example 5 for RunOptions and 6 for
    // PhotoshopImageInfo.
    std::map<std::string, int> perMessage;
    for (const auto& row : fields) {
        SCOPED_TRACE(std::string(row.message) + "." + row.field);
        const Descriptor* message = messageNamed(row.message);
        ASSERT_NE(message, nullptr);
        // Looks the field up by its name in the proto file, hence "filePath", although the
        // generated accessor is filepath().
        const FieldDescriptor* field = message->FindFieldByName(row.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->number(), row.number);
        EXPECT_EQ(field->type(), row.type);
        // The descriptor of an enum or message may only be asked for on a field of that type, so
        // the type decides which one is compared.
        if (row.type == FieldDescriptor::TYPE_ENUM) {
            EXPECT_EQ(field->enum_type()->full_name(), row.typeName);
        } else if (row.type == FieldDescriptor::TYPE_MESSAGE) {
            EXPECT_EQ(field->message_type()->full_name(), row.typeName);
        }
        // Plain proto3 singular fields: no repetition, oneof or explicit presence.
        EXPECT_FALSE(field->is_repeated());
        EXPECT_EQ(field->containing_oneof(), nullptr);
        // Explicit presence would put fields on the wire even when they hold their default, and
        // the byte comparisons further down would no longer hold.
        EXPECT_FALSE(field->has_optional_keyword());
        ++perMessage[row.message];
    }
    for (const auto& [name, count] : perMessage) {
        // The names come from rows that passed the null check above, so the lookup finds them
        // again.
        EXPECT_EQ(messageNamed(name)->field_count(), count) << name;
    }
}

// value(i) follows the order in the proto file and not the numbers, so INVALID with -1 comes last.
// A reordered enum fails here even if its numbers are unchanged.
TEST(PluginSchema, EnumsInDeclarationOrder) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> values;
    } enums[] = {
        {"qel.kav4.rpc.RunOptions.ST_mode",
         {{"UNDEFINED", 0},
          {"LAST_EDIT_MODE", 1},
          {"FAVORITES_MODE", 2},
          {"PLUGIN_MODE", 3},
          {"SERVICE_MODE", 4},
          {"INVALID", -1}}},
        {"qel.kav4.rpc.PhotoshopImageInfo.ImageDepth",
         {{"UNDEFINED", 0}, {"IMAGE_8BIT", 8}, {"IMAGE_16BIT", 16}}},
    };
    for (const auto& expected : enums) {
        SCOPED_TRACE(expected.name);
        const auto* type = pluginFile().pool()->FindEnumTypeByName(expected.name);
        ASSERT_NE(type, nullptr);
        // Stops before the loop when the counts differ, since the loop uses one index for both
        // lists.
        ASSERT_EQ(type->value_count(), static_cast<int>(expected.values.size()));
        for (int i = 0; i < type->value_count(); ++i) {
            EXPECT_EQ(type->value(i)->name(), expected.values[i].first);
            EXPECT_EQ(type->value(i)->number(), expected.values[i].second);
        }
    }
    EXPECT_EQ(RunOptions::INVALID, -1);
}

TEST(PluginSchema, FiveUnaryMethodsOnTheirPaths) {
    const struct {
        const char* name;
        const char* request;
        const char* answer;
        const char* path;
    } methods[] = {
        {"getImageInfo", "Empty", "PhotoshopImageInfo",
         "/qel.kav4.rpc.PhotoshopFilterPluginServer/getImageInfo"},
        {"getColorProfileInfo", "Empty", "PhotoshopColorProfileInfo",
         "/qel.kav4.rpc.PhotoshopFilterPluginServer/getColorProfileInfo"},
        {"setFilterParameters", "FilterParameters", "Empty",
         "/qel.kav4.rpc.PhotoshopFilterPluginServer/setFilterParameters"},
        {"setReturnStatus", "PhotoshopPluginReturnStatus", "Empty",
         "/qel.kav4.rpc.PhotoshopFilterPluginServer/setReturnStatus"},
        {"getRunOptions", "Empty", "RunOptions",
         "/qel.kav4.rpc.PhotoshopFilterPluginServer/getRunOptions"},
    };
    const auto* service = pluginFile().service(0);
    EXPECT_EQ(service->full_name(), "qel.kav4.rpc.PhotoshopFilterPluginServer");
    // The rows are matched to the methods by position, so the count has to be right before the
    // loop, and the table must keep the order of the declarations.
    ASSERT_EQ(service->method_count(), 5);
    for (int i = 0; i < service->method_count(); ++i) {
        const auto* method = service->method(i);
        SCOPED_TRACE(method->name());
        EXPECT_EQ(method->name(), methods[i].name);
        EXPECT_EQ(method->input_type()->full_name(),
                  std::string("qel.kav4.rpc.") + methods[i].request);
        EXPECT_EQ(method->output_type()->full_name(),
                  std::string("qel.kav4.rpc.") + methods[i].answer);
        // Unary means that neither side streams.
        EXPECT_FALSE(method->client_streaming());
        EXPECT_FALSE(method->server_streaming());
        // gRPC forms the path from the full service name and the method name, so renaming the
        // package, service or method would cut the link to a plug-in that uses the old path.
        EXPECT_EQ("/" + service->full_name() + "/" + method->name(), methods[i].path);
    }
}

// What `protoc --decode_raw` makes of `bytes`.
std::string decodeRaw(const std::string& bytes) {
    // The test's name is part of the file name, so the tests that use this helper do not overwrite
    // each other's file when run side by side.
    const std::string file = testing::TempDir() + "wire-" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
    // The temporary stream is flushed and closed at the end of the statement, before protoc reads
    // the file.
    std::ofstream(file, std::ios::binary) << bytes;
    const std::string text = kavtest::runTool("protoc --decode_raw < '" + file + "'");
    std::remove(file.c_str());
    return text;
}

TEST(PluginWire, MessagesAsProtocDecodesThem) {
    RunOptions invalidMode;
    invalidMode.set_stool_mode(RunOptions::INVALID);
    PhotoshopImageInfo image;
    image.set_width(600);
    image.set_height(400);
    image.set_depth(PhotoshopImageInfo::IMAGE_16BIT);
    image.set_filepath("/tmp/a.raw");
    image.set_original_image_path("/Users/u/a.psd");
    image.mutable_params()->set_data("{}");
    PhotoshopImageInfo emptyParams;
    // Merely asking for the mutable message marks params as present, although nothing is set in
    // it.
    emptyParams.mutable_params();
    PhotoshopPluginReturnStatus brush;
    brush.set_brush_mode(true);

    // Strings with exact bytes carry their length, as "\x32\x00" would otherwise end at its zero
    // byte. In the first case 0x28 is field 5 as a varint (5 * 8 + 0) and ten bytes hold -1
    // widened to 64 bits, 11 in all; protoc knows no types here and prints it unsigned.
    const struct {
        const char* name;
        // A reference, because Message is abstract. The temporaries in the table live as long as
        // the array, since they are bound in its braced initialiser.
        const google::protobuf::Message& message;
        std::optional<std::string> bytes;  // when the exact bytes matter
        std::string decoded;
    } cases[] = {
        // A negative enum value is sent as a ten-byte varint.
        {"INVALID mode", invalidMode,
         std::string("\x28\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11),
         "5: 18446744073709551615\n"},
        // Fields equal to their default are not sent.
        {"empty parameters", FilterParameters(), "", ""},
        {"default run options", RunOptions(), "", ""},
        {"image", image, std::nullopt,
         "1: 600\n2: 400\n3: 16\n4: \"/tmp/a.raw\"\n5: \"/Users/u/a.psd\"\n6 {\n  1: \"{}\"\n}\n"},
        // Parameters present but empty: an empty field 6, read back as no parameters.
        {"empty params", emptyParams, std::string("\x32\x00", 2), "6: \"\"\n"},
        {"brush", brush, std::string("\x08\x01", 2), "1: 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.message.SerializeAsString();
        if (c.bytes) {
            EXPECT_EQ(bytes, *c.bytes);
        }
        // Decoding by protoc checks the bytes independently of the generated classes that wrote
        // them.
        EXPECT_EQ(decodeRaw(bytes), c.decoded);
    }
    PhotoshopImageInfo read;
    ASSERT_TRUE(read.ParseFromString(emptyParams.SerializeAsString()));
    EXPECT_TRUE(read.params().data().empty());
}

TEST(PluginWire, UnknownFieldsAndUndeclaredEnumNumbersSurvive) {
    // preset_name "Warm", then field 99 (not in the schema) holding 7, then stool_mode 7 (a
    // number the enum does not declare).
    const std::string received("\x22\x04Warm\x98\x06\x07\x28\x07", 11);
    RunOptions options;
    ASSERT_TRUE(options.ParseFromString(received));
    EXPECT_EQ(options.preset_name(), "Warm");
    // Enums are open in proto3, so the number is kept as it came and code that switches on the
    // mode has to expect values without a name.
    EXPECT_EQ(static_cast<int>(options.stool_mode()), 7);
    const std::string again = options.SerializeAsString();
    // Field 99 arrived before field 5 but is written last: known fields go out by number and the
    // unknown ones follow.
    EXPECT_EQ(decodeRaw(again), "4: \"Warm\"\n5: 7\n99: 7\n");
}

// 0xC3 starts a two-byte character. 0x28 cannot continue it, while 0xA9 can and gives one letter.
// In both inputs 0x0A is field 1 with a length and 0x02 that length, so only the text makes the
// first parse fail.
TEST(PluginWire, InvalidUtf8InAStringFailsTheParse) {
    FilterParameters parameters;
    EXPECT_FALSE(parameters.ParseFromString(std::string("\x0a\x02\xc3\x28", 4)));
    EXPECT_TRUE(parameters.ParseFromString(std::string("\x0a\x02\xc3\xa9", 4)));
    EXPECT_EQ(parameters.data(), "\xc3\xa9");
}

}  // namespace
