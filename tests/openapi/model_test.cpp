// Member order, presence rules, maps and path-item merging of the model.
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "openapi/builders.hpp"
#include "openapi/writers.hpp"
#include "support/parsed_tree.hpp"

using namespace openapi;

namespace {

// Builds an operation whose only set member is its id, so a test can tell which operation ended up
// in a slot after merging.
Operation operation_with_id(std::string id) {
    Operation op;
    op.operationId = std::move(id);
    return op;
}

// Builds a Reference with designated initializers. Description and summary default to empty. The
// expected texts below show that empty ones are not written, so a reference built from just a
// location writes only "$ref".
Reference reference(std::string location, std::string description = {}, std::string summary = {}) {
    return Reference{.ref = std::move(location), .description = std::move(description), .summary = std::move(summary)};
}

// Collects keys in the map's own iteration order, so a comparison against a literal vector checks
// both which keys exist and their order.
std::vector<std::string> keys_of(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

}  // namespace

// Three path items are added under one path: a post, then a get, then a second post. Merging keeps
// a single entry. The get fills the empty slot, but the later post does not replace the first one.
// The YAML check shows that get is written before post even though post was added first, so method
// order comes from the model and not from the order of adding.
TEST(Paths, MergingKeepsMethodOrderAndTheFirstOperation) {
    Paths paths;
    PathItem post_item;
    post_item.post = operation_with_id("first_post");
    PathItem get_item;
    get_item.get = operation_with_id("the_get");
    PathItem second_post;
    second_post.post = operation_with_id("second_post");
    paths.add_path_item("/p", post_item);
    paths.add_path_item("/p", get_item);
    paths.add_path_item("/p", second_post);

    // All three calls used the same path string, so they must collapse into one map entry.
    ASSERT_EQ(paths.items.size(), 1u);
    const PathItem& item = paths.items.at("/p");
    EXPECT_EQ(item.get->operationId, "the_get");
    EXPECT_EQ(item.post->operationId, "first_post");

    Document d;
    d.info.title = "t";
    d.info.version = "v";
    d.paths = paths;
    // The YAML is searched for a fragment rather than compared whole. The fragment also pins the
    // two-space indent per level, and it shows that an operation with no responses still writes
    // "responses: {}".
    const std::string yaml = to_yaml(d);
    EXPECT_NE(yaml.find("  /p:\n    get:\n      operationId: the_get\n      responses: {}\n    post:\n"),
              std::string::npos)
        << yaml;
}

// Maps compare keys byte by byte, not numerically or case-insensitively. "/Z" sorts before "/a"
// because 'Z' is 0x5A and 'a' is 0x61. "/é" sorts last because its first byte in UTF-8 is above
// every ASCII byte.
TEST(Maps, SortedByteWise) {
    Responses r;
    // operator[] creates the entry when absent, so the statuses are inserted in scrambled order
    // and read back sorted.
    for (const char* status : {"500", "404", "200", "429", "402", "401", "400"}) r[status] = response("");
    EXPECT_EQ(keys_of(r), (std::vector<std::string>{"200", "400", "401", "402", "404", "429", "500"}));

    Paths paths;
    for (const char* p : {"/health", "/chat/completions", "/Z", "/a", "/é"}) paths.add_path_item(p, PathItem{});
    EXPECT_EQ(keys_of(paths.items), (std::vector<std::string>{"/Z", "/a", "/chat/completions", "/health", "/é"}));
}

// Property names sort byte-wise, so "Alpha" comes before "beta". The required list keeps the order
// of the required_property calls. Re-adding "zeta" with the plain property call replaces its
// schema but does not take it out of the required list or add a second copy.
TEST(Maps, PropertiesSortedRequiredInOrderOfAdding) {
    ObjectSchema s = object()
                         .required_property("zeta", string())
                         .property("Alpha", string())
                         .required_property("beta", string())
                         .property("zeta", integer())  // an equal name replaces the schema
                         .build();
    EXPECT_EQ(keys_of(s.properties), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
    EXPECT_EQ(s.required, (std::vector<std::string>{"zeta", "beta"}));
    // The replacing call's schema wins: zeta now holds an integer type instead of the first string
    // schema.
    EXPECT_EQ(std::get<Type>(s.properties.at("zeta").as<ObjectSchema>().type), Type::Integer);
}

// Content maps differ from the sorted maps above: entries keep the order they were first added in.
// Inserting an existing media type replaces its value where it already stands, so
// "text/event-stream" stays first but now holds the integer schema, as the JSON text confirms.
TEST(Maps, ResponseContentKeepsOrderOfAdding) {
    // The three-argument response takes a description, one media type name and its media object,
    // giving a content map with a single entry.
    Response r = response("", "text/event-stream", media(string()));
    r.content.insert("application/json", media(object()));
    r.content.insert("text/event-stream", media(integer()));  // replaced in place
    std::vector<std::string> order;
    for (const auto& [k, v] : r.content) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"text/event-stream", "application/json"}));
    EXPECT_EQ(to_json(r),
              "{\n"
              "  \"description\": \"\",\n"
              "  \"content\": {\n"
              "    \"text/event-stream\": {\n"
              "      \"schema\": {\n"
              "        \"type\": \"integer\"\n"
              "      }\n"
              "    },\n"
              "    \"application/json\": {\n"
              "      \"schema\": {\n"
              "        \"type\": \"object\"\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}");
}

// A JSON object value sorts its keys byte-wise like the model's maps. A repeated key in the
// initializer list keeps the last value (b becomes 3). "A" sorts before "a" because uppercase
// bytes are lower.
TEST(JsonValueModel, ObjectKeysSortedAndReplaced) {
    JsonValue v = JsonValue::object({{"b", 1}, {"a", 2}, {"b", 3}});
    v.insert("A", "x");
    EXPECT_EQ(to_json(v), "{\n  \"A\": \"x\",\n  \"a\": 2,\n  \"b\": 3\n}");
}

// A value and its expected text in each form.
template <class T>
struct WrittenCase {
    // Label streamed with a failed expectation, so the failing table row can be identified.
    const char* what;
    T value;
    // Full expected JSON text, compared exactly, including indentation and the absence of a
    // trailing newline.
    std::string json;
    // Full expected YAML text, which, unlike the JSON, ends with a newline.
    std::string yaml;
};

namespace {

// Two overloads let one template serve both tables: a Schema goes through to_json, while a
// Document goes through write_json, which fills a caller-provided string.
std::string json_of(const Schema& schema) { return to_json(schema); }
std::string json_of(const Document& document) {
    std::string json;
    write_json(document, json);
    return json;
}

// Checks one table row in both forms; each mismatch is tagged with the row's label.
template <class T>
void expect_written(const WrittenCase<T>& c) {
    EXPECT_EQ(json_of(c.value), c.json) << c.what;
    EXPECT_EQ(to_yaml(c.value), c.yaml) << c.what;
}

}  // namespace

using SchemaCase = WrittenCase<Schema>;

// Parameterised fixture whose rows are schemas paired with their exact expected texts.
class SchemaMembers : public ::testing::TestWithParam<SchemaCase> {};

// Each schema row is run through both writers by the shared helper.
TEST_P(SchemaMembers, OrderAndPresence) { expect_written(GetParam()); }

namespace {

// Every member of the any-of form set; the type has no builder call.
AnyOfSchema typed_any_of() {
    // The builder sets every other member, then the type is assigned on the built struct. The
    // table row shows the type written right after "anyOf" and before "description".
    AnyOfSchema s = any_of({string(), ref("A")}).description("d").default_value("x").example("x").examples({"x"}).build();
    s.type = Type::String;
    return s;
}

}  // namespace

// Each row pins both which members appear and in what order. Rows cover the one-of form without a
// type, all-of, arrays, any-of and others. Setting a member later in the builder chain does not
// move it: example is written before maxItems, and multipleOf before maximum. A nullable array
// writes its type as the list [array, null], and unique_items(false) writes nothing. An empty
// prefixItems list is omitted, and 10.0 and the int64 zero are written without a fraction. In
// YAML, 'null', '1' and values starting with '#' are quoted, while "^x$" is left bare.
INSTANTIATE_TEST_SUITE_P(
    Table, SchemaMembers,
    ::testing::Values(
        SchemaCase{"one-of has no type", one_of({null_type(), ref("Usage").description("d")}),
                   "{\n  \"oneOf\": [\n    {\n      \"type\": \"null\"\n    },\n    {\n"
                   "      \"$ref\": \"#/components/schemas/Usage\",\n      \"description\": \"d\"\n    }\n  ]\n}",
                   "oneOf:\n- type: 'null'\n- $ref: '#/components/schemas/Usage'\n  description: d\n"},
        SchemaCase{"all-of", all_of({ref("A")}).description("x"),
                   "{\n  \"allOf\": [\n    {\n      \"$ref\": \"#/components/schemas/A\"\n    }\n  ],\n"
                   "  \"description\": \"x\"\n}",
                   "allOf:\n- $ref: '#/components/schemas/A'\ndescription: x\n"},
        SchemaCase{"array keeps type, no uniqueItems when false",
                   array(ref("Tool")).nullable().description("d").unique_items(false),
                   "{\n  \"type\": [\n    \"array\",\n    \"null\"\n  ],\n  \"items\": {\n"
                   "    \"$ref\": \"#/components/schemas/Tool\"\n  },\n  \"description\": \"d\"\n}",
                   "type:\n- array\n- 'null'\nitems:\n  $ref: '#/components/schemas/Tool'\ndescription: d\n"},
        SchemaCase{"array members in order", array(string()).min_items(1).max_items(3).unique_items(true).example(JsonValue::array({"a"})),
                   "{\n  \"type\": \"array\",\n  \"items\": {\n    \"type\": \"string\"\n  },\n"
                   "  \"example\": [\n    \"a\"\n  ],\n  \"maxItems\": 3,\n  \"minItems\": 1,\n  \"uniqueItems\": true\n}",
                   "type: array\nitems:\n  type: string\nexample:\n- a\nmaxItems: 3\nminItems: 1\nuniqueItems: true\n"},
        SchemaCase{"array prefixItems after items, before description",
                   array(string()).description("d").prefix_items({integer(), ref("P")}),
                   "{\n  \"type\": \"array\",\n  \"items\": {\n    \"type\": \"string\"\n  },\n"
                   "  \"prefixItems\": [\n    {\n      \"type\": \"integer\"\n    },\n    {\n"
                   "      \"$ref\": \"#/components/schemas/P\"\n    }\n  ],\n  \"description\": \"d\"\n}",
                   "type: array\nitems:\n  type: string\nprefixItems:\n- type: integer\n"
                   "- $ref: '#/components/schemas/P'\ndescription: d\n"},
        SchemaCase{"array with an empty prefixItems list writes none", array(string()).prefix_items({}),
                   "{\n  \"type\": \"array\",\n  \"items\": {\n    \"type\": \"string\"\n  }\n}",
                   "type: array\nitems:\n  type: string\n"},
        SchemaCase{"any-of members in order", typed_any_of(),
                   "{\n  \"anyOf\": [\n    {\n      \"type\": \"string\"\n    },\n    {\n"
                   "      \"$ref\": \"#/components/schemas/A\"\n    }\n  ],\n  \"type\": \"string\",\n"
                   "  \"description\": \"d\",\n  \"default\": \"x\",\n  \"example\": \"x\",\n"
                   "  \"examples\": [\n    \"x\"\n  ]\n}",
                   "anyOf:\n- type: string\n- $ref: '#/components/schemas/A'\ntype: string\ndescription: d\n"
                   "default: x\nexample: x\nexamples:\n- x\n"},
        SchemaCase{"any-of untyped by default, anyOf alone", any_of({null_type()}),
                   "{\n  \"anyOf\": [\n    {\n      \"type\": \"null\"\n    }\n  ]\n}",
                   "anyOf:\n- type: 'null'\n"},
        SchemaCase{"untyped", any_value().description("any"), "{\n  \"description\": \"any\"\n}",
                   "description: any\n"},
        SchemaCase{"object members in order",
                   string().nullable().format("uri").description("d").default_value("x").enum_values({"x", "y"})
                       .example("x").max_length(5).min_length(1).pattern("^x$"),
                   "{\n  \"type\": [\n    \"string\",\n    \"null\"\n  ],\n  \"format\": \"uri\",\n"
                   "  \"description\": \"d\",\n  \"default\": \"x\",\n  \"enum\": [\n    \"x\",\n    \"y\"\n  ],\n"
                   "  \"example\": \"x\",\n  \"maxLength\": 5,\n  \"minLength\": 1,\n  \"pattern\": \"^x$\"\n}",
                   "type:\n- string\n- 'null'\nformat: uri\ndescription: d\ndefault: x\nenum:\n- x\n- y\n"
                   "example: x\nmaxLength: 5\nminLength: 1\npattern: ^x$\n"},
        SchemaCase{"map of strings",
                   object().additional_properties(string()).property_names(string()),
                   "{\n  \"type\": \"object\",\n  \"additionalProperties\": {\n    \"type\": \"string\"\n  },\n"
                   "  \"propertyNames\": {\n    \"type\": \"string\"\n  }\n}",
                   "type: object\nadditionalProperties:\n  type: string\npropertyNames:\n  type: string\n"},
        SchemaCase{"bounds in order", integer().format("int32").maximum(10.0).minimum(std::int64_t{0}).multiple_of(2.0),
                   "{\n  \"type\": \"integer\",\n  \"format\": \"int32\",\n  \"multipleOf\": 2,\n"
                   "  \"maximum\": 10,\n  \"minimum\": 0\n}",
                   "type: integer\nformat: int32\nmultipleOf: 2\nmaximum: 10\nminimum: 0\n"}));

// An array schema always states its type: it cannot be made untyped.
static_assert(!std::is_assignable_v<decltype(ArraySchema::type)&, std::monostate>);
// An object schema's type, by contrast, accepts std::monostate, so that schema can be left with no
// type at all.
static_assert(std::is_assignable_v<decltype(ObjectSchema::type)&, std::monostate>);

// A Reference in place of a response, a component response or a named
// example, beside plain entries of the same map and in the map's order.
using ReferenceCase = WrittenCase<Document>;

// Parameterised fixture whose rows are whole documents, because references appear inside paths and
// components rather than as standalone schemas.
class ReferenceAlternatives : public ::testing::TestWithParam<ReferenceCase> {};

// Each document row is written through write_json and to_yaml and compared in full.
TEST_P(ReferenceAlternatives, WrittenAsReferenceObjects) { expect_written(GetParam()); }

namespace {

// The start of the titled document's text, in each form.
const std::string kTitledJson =
    "{\n"
    "  \"openapi\": \"3.1.0\",\n"
    "  \"info\": {\n"
    "    \"title\": \"T\",\n"
    "    \"version\": \"1\"\n"
    "  },\n";
// The version "1" is quoted in YAML so it stays a string rather than reading back as a number; the
// JSON prefix ends with a comma because paths always follows info.
const std::string kTitledYaml =
    "openapi: 3.1.0\n"
    "info:\n"
    "  title: T\n"
    "  version: '1'\n";

// Sets only the two info members every expected text starts with; paths is left empty and is still
// written as "paths: {}".
Document titled_document() {
    Document d;
    d.info.title = "T";
    d.info.version = "1";
    return d;
}

// Wraps one operation as the get of path "/p" in a titled document, so each row differs only in
// that operation.
Document document_with_get(Operation op) {
    Document d = titled_document();
    PathItem item;
    item.get = std::move(op);
    d.paths.add_path_item("/p", std::move(item));
    return d;
}

// Statuses are added in the order 500, 200, 404 but are written 200, 404, 500 because the
// responses map is sorted. The 500 reference has empty description and summary, so it writes only
// "$ref". The 404 reference writes all three members.
Document responses_with_references() {
    Operation op;
    op.responses["500"] = reference("#/components/responses/Error");
    op.responses["200"] = response("ok");
    op.responses["404"] = reference("#/components/responses/NotFound", "d", "s");
    return document_with_get(std::move(op));
}

// Example names are added as c, b, a and written as a, b, c. An example with only a summary writes
// just that member. The reference's empty description is dropped while its summary stays.
// request_body produces a body that writes "required: true".
Document examples_with_a_reference() {
    MediaType body = media(string());
    Example summary_only;
    summary_only.summary = "c";
    body.examples["c"] = summary_only;
    body.examples["b"] = reference("#/components/examples/B", "", "s");
    body.examples["a"] = example_value(1);
    Operation op;
    op.requestBody = request_body("application/json", std::move(body));
    return document_with_get(std::move(op));
}

// Components are emplaced as Ok, Gone, Error and come out sorted as Error, Gone, Ok. The plain
// response "Ok" still writes its empty description ("description: ''"), whereas an empty
// description on a reference is omitted.
Document component_responses_with_a_reference() {
    Components components;
    components.responses.emplace("Ok", response(""));
    components.responses.emplace("Gone", reference("#/components/responses/Error", "d"));
    components.responses.emplace("Error", response("e"));
    Document d = titled_document();
    d.components = std::move(components);
    return d;
}

}  // namespace

// Each row reuses the titled prefix and appends the rest of the document; the prefix ends just
// before paths in both forms.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceAlternatives,
    ::testing::Values(
        ReferenceCase{"responses", responses_with_references(),
                      kTitledJson +
                      "  \"paths\": {\n"
                      "    \"/p\": {\n"
                      "      \"get\": {\n"
                      "        \"responses\": {\n"
                      "          \"200\": {\n"
                      "            \"description\": \"ok\"\n"
                      "          },\n"
                      "          \"404\": {\n"
                      "            \"$ref\": \"#/components/responses/NotFound\",\n"
                      "            \"description\": \"d\",\n"
                      "            \"summary\": \"s\"\n"
                      "          },\n"
                      "          \"500\": {\n"
                      "            \"$ref\": \"#/components/responses/Error\"\n"
                      "          }\n"
                      "        }\n"
                      "      }\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      kTitledYaml +
                      "paths:\n"
                      "  /p:\n"
                      "    get:\n"
                      "      responses:\n"
                      "        '200':\n"
                      "          description: ok\n"
                      "        '404':\n"
                      "          $ref: '#/components/responses/NotFound'\n"
                      "          description: d\n"
                      "          summary: s\n"
                      "        '500':\n"
                      "          $ref: '#/components/responses/Error'\n"},
        ReferenceCase{"named examples of a media type", examples_with_a_reference(),
                      kTitledJson +
                      "  \"paths\": {\n"
                      "    \"/p\": {\n"
                      "      \"get\": {\n"
                      "        \"requestBody\": {\n"
                      "          \"content\": {\n"
                      "            \"application/json\": {\n"
                      "              \"schema\": {\n"
                      "                \"type\": \"string\"\n"
                      "              },\n"
                      "              \"examples\": {\n"
                      "                \"a\": {\n"
                      "                  \"value\": 1\n"
                      "                },\n"
                      "                \"b\": {\n"
                      "                  \"$ref\": \"#/components/examples/B\",\n"
                      "                  \"summary\": \"s\"\n"
                      "                },\n"
                      "                \"c\": {\n"
                      "                  \"summary\": \"c\"\n"
                      "                }\n"
                      "              }\n"
                      "            }\n"
                      "          },\n"
                      "          \"required\": true\n"
                      "        },\n"
                      "        \"responses\": {}\n"
                      "      }\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      kTitledYaml +
                      "paths:\n"
                      "  /p:\n"
                      "    get:\n"
                      "      requestBody:\n"
                      "        content:\n"
                      "          application/json:\n"
                      "            schema:\n"
                      "              type: string\n"
                      "            examples:\n"
                      "              a:\n"
                      "                value: 1\n"
                      "              b:\n"
                      "                $ref: '#/components/examples/B'\n"
                      "                summary: s\n"
                      "              c:\n"
                      "                summary: c\n"
                      "        required: true\n"
                      "      responses: {}\n"},
        ReferenceCase{"component responses", component_responses_with_a_reference(),
                      kTitledJson +
                      "  \"paths\": {},\n"
                      "  \"components\": {\n"
                      "    \"responses\": {\n"
                      "      \"Error\": {\n"
                      "        \"description\": \"e\"\n"
                      "      },\n"
                      "      \"Gone\": {\n"
                      "        \"$ref\": \"#/components/responses/Error\",\n"
                      "        \"description\": \"d\"\n"
                      "      },\n"
                      "      \"Ok\": {\n"
                      "        \"description\": \"\"\n"
                      "      }\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      kTitledYaml +
                      "paths: {}\n"
                      "components:\n"
                      "  responses:\n"
                      "    Error:\n"
                      "      description: e\n"
                      "    Gone:\n"
                      "      $ref: '#/components/responses/Error'\n"
                      "      description: d\n"
                      "    Ok:\n"
                      "      description: ''\n"}));

// A responses entry holds either a Response or a Reference. Assigning to an existing status
// replaces the whole entry, including which alternative it holds; is<> and as<> query and read
// that alternative.
TEST(ReferenceEntries, HoldTheObjectOrTheReference) {
    Responses responses;
    responses["200"] = response("ok");
    responses["404"] = reference("#/components/responses/NotFound");
    responses["200"] = reference("#/components/responses/Ok");  // an equal status replaces the entry
    EXPECT_TRUE(responses.at("200").is<Reference>());
    EXPECT_EQ(responses.at("200").as<Reference>().ref, "#/components/responses/Ok");
    EXPECT_FALSE(responses.at("404").is<Response>());

    // A default entry holds an empty object, and compares equal to one.
    EXPECT_TRUE(OrReference<Example>().is<Example>());
    // A default-constructed entry holds an empty Response and compares equal to one. Holding a
    // reference makes it unequal, so equality looks at the alternative held and not just at
    // emptiness.
    EXPECT_EQ(OrReference<Response>(), Response{});
    EXPECT_NE(OrReference<Response>(reference("#/components/responses/Ok")), Response{});
}

// A path item and its operation each get their own servers. Each list is written inside its own
// object: the path item's after its description, and the operation's after deprecated. A server
// with no description writes only its url. The query parameter never had required set, yet
// "required": false appears in the output.
TEST(PathItems, ServersOfAPathItemAndOfAnOperationStandInTheirPlaces) {
    Document d;
    d.info.title = "T";
    d.info.version = "1";
    PathItem item;
    item.description = "d";
    item.servers = std::vector<Server>{{"/a", std::nullopt}};
    Parameter id;
    id.name = "id";
    id.in = ParameterLocation::Query;
    item.parameters = std::vector<Parameter>{id};
    Operation op;
    op.operationId = "o";
    op.deprecated = true;
    op.servers = std::vector<Server>{{"/b", "s"}};
    item.get = op;
    d.paths.add_path_item("/p", item);

    std::string json;
    write_json(d, json);
    EXPECT_EQ(json,
              "{\n"
              "  \"openapi\": \"3.1.0\",\n"
              "  \"info\": {\n"
              "    \"title\": \"T\",\n"
              "    \"version\": \"1\"\n"
              "  },\n"
              "  \"paths\": {\n"
              "    \"/p\": {\n"
              "      \"description\": \"d\",\n"
              "      \"servers\": [\n"
              "        {\n"
              "          \"url\": \"/a\"\n"
              "        }\n"
              "      ],\n"
              "      \"parameters\": [\n"
              "        {\n"
              "          \"name\": \"id\",\n"
              "          \"in\": \"query\",\n"
              "          \"required\": false\n"
              "        }\n"
              "      ],\n"
              "      \"get\": {\n"
              "        \"operationId\": \"o\",\n"
              "        \"responses\": {},\n"
              "        \"deprecated\": true,\n"
              "        \"servers\": [\n"
              "          {\n"
              "            \"url\": \"/b\",\n"
              "            \"description\": \"s\"\n"
              "          }\n"
              "        ]\n"
              "      }\n"
              "    }\n"
              "  }\n"
              "}");
    EXPECT_EQ(to_yaml(d),
              "openapi: 3.1.0\n"
              "info:\n"
              "  title: T\n"
              "  version: '1'\n"
              "paths:\n"
              "  /p:\n"
              "    description: d\n"
              "    servers:\n"
              "    - url: /a\n"
              "    parameters:\n"
              "    - name: id\n"
              "      in: query\n"
              "      required: false\n"
              "    get:\n"
              "      operationId: o\n"
              "      responses: {}\n"
              "      deprecated: true\n"
              "      servers:\n"
              "      - url: /b\n"
              "        description: s\n");

    // Without servers, neither object writes the member.
    d.paths.items.at("/p").servers.reset();
    // Resetting both optionals, rather than assigning empty vectors, is what removes the member;
    // the search then finds no "servers" anywhere in the YAML.
    d.paths.items.at("/p").get->servers.reset();
    EXPECT_EQ(to_yaml(d).find("servers"), std::string::npos);
}

// Members are set roughly in reverse of the written order (responses first, tags last), and the
// YAML still comes out as tags, summary, description, operationId, parameters, requestBody,
// responses. The parameter's nullopt members (deprecated, style, explode, allowReserved, example)
// are not written.
TEST(Operations, MembersInOrder) {
    Operation op;
    op.responses["200"] = response("");
    op.requestBody = request_body("application/json", media(ref("Req")));
    op.parameters = std::vector<Parameter>{{.name = "game_id",
                                            .in = ParameterLocation::Path,
                                            .description = "Game",
                                            .required = true,
                                            .deprecated = std::nullopt,
                                            .schema = string(),
                                            .style = std::nullopt,
                                            .explode = std::nullopt,
                                            .allowReserved = std::nullopt,
                                            .example = std::nullopt}};
    op.operationId = "op";
    op.description = "desc";
    op.summary = "sum";
    op.tags = std::vector<std::string>{"System"};
    EXPECT_EQ(to_yaml(op),
              "tags:\n"
              "- System\n"
              "summary: sum\n"
              "description: desc\n"
              "operationId: op\n"
              "parameters:\n"
              "- name: game_id\n"
              "  in: path\n"
              "  description: Game\n"
              "  required: true\n"
              "  schema:\n"
              "    type: string\n"
              "requestBody:\n"
              "  content:\n"
              "    application/json:\n"
              "      schema:\n"
              "        $ref: '#/components/schemas/Req'\n"
              "  required: true\n"
              "responses:\n"
              "  '200':\n"
              "    description: ''\n");
}

// Every modelled member of every object set at once: each object writes its
// members in the fixed order of the model, in both output forms.
namespace {

// Sets all ten parameter members, including false values for deprecated and allowReserved. The key
// list checked later shows that these optional booleans are written when set, even to false.
Parameter every_parameter_member() {
    Parameter p;
    p.name = "id";
    p.in = ParameterLocation::Query;
    p.description = "d";
    p.required = false;
    p.deprecated = false;
    p.schema = string();
    p.style = "form";
    p.explode = true;
    p.allowReserved = false;
    p.example = "x";
    return p;
}

// Builds a document in which every modelled member of every object is set, so the key lists
// checked later cover the full fixed order of each object.
Document every_member_document() {
    Document d;
    d.info = Info{.title = "t",
                  .description = "d",
                  .termsOfService = "tos",
                  .contact = Contact{.name = "n", .url = "u", .email = "e"},
                  .license = License{.name = "MIT", .url = "u", .identifier = "MIT"},
                  .version = "1"};
    d.servers = std::vector<Server>{{.url = "/v1", .description = "d"}};

    Example example{.summary = "s", .description = "d", .value = JsonValue(1), .externalValue = "x"};
    MediaType media_type = media(ref("O"), JsonValue::object({{"k", 1}}));
    media_type.examples["e"] = example;
    media_type.examples["r"] = reference("#/components/examples/E", "d", "s");
    Operation op;
    op.tags = std::vector<std::string>{"T"};
    op.summary = "s";
    op.description = "d";
    op.operationId = "id";
    op.parameters = std::vector<Parameter>{every_parameter_member()};
    op.requestBody = RequestBody{.description = "d", .content = {{"application/json", media_type}}, .required = true};
    op.responses["200"] = response("ok", "application/json", media(ref("O")));
    op.responses["404"] = reference("#/components/responses/E", "d", "s");
    op.deprecated = true;
    op.servers = std::vector<Server>{{.url = "/o", .description = "d"}};
    PathItem item;
    item.summary = "s";
    item.description = "d";
    item.servers = std::vector<Server>{{.url = "/p", .description = "d"}};
    item.parameters = std::vector<Parameter>{every_parameter_member()};
    // Methods are assigned in reverse of their written order; slot returns the member for a method
    // so all eight can be filled in one loop, and the expected key list shows get through trace in
    // the model's order.
    for (Method m : {Method::Trace, Method::Patch, Method::Head, Method::Options, Method::Delete, Method::Post,
                     Method::Put, Method::Get})
        item.slot(m) = op;
    d.paths.add_path_item("/p", item);

    // The chain starts from string() but yields an ObjectSchema carrying every member, including
    // additional_properties(false), deprecated(false) and write_only(false). All three appear in
    // the expected key list, so these falses are written, unlike the array's unique_items(false).
    ObjectSchema object_schema = string()
                                     .nullable()
                                     .title("t")
                                     .format("f")
                                     .description("d")
                                     .default_value("x")
                                     .enum_values({"x"})
                                     .required_property("p", string())
                                     .additional_properties(false)
                                     .property_names(string())
                                     .deprecated(false)
                                     .example("x")
                                     .examples({"x"})
                                     .write_only(false)
                                     .read_only(true)
                                     .multiple_of(1.0)
                                     .maximum(9.0)
                                     .minimum(1.0)
                                     .exclusive_maximum(10.0)
                                     .exclusive_minimum(0.0)
                                     .max_length(5)
                                     .min_length(1)
                                     .pattern("^x$")
                                     .max_properties(3)
                                     .min_properties(1)
                                     .content_encoding("base64")
                                     .content_media_type("image/png")
                                     .build();
    // The array form has its own member order, with items and prefixItems between title and
    // description. The content members are then assigned on the built struct, which is enough to
    // have them written last.
    ArraySchema array_schema = array(string())
                                   .title("t")
                                   .prefix_items({string()})
                                   .description("d")
                                   .deprecated(false)
                                   .example(JsonValue::array())
                                   .examples({JsonValue::array()})
                                   .default_value(JsonValue::array())
                                   .max_items(2)
                                   .min_items(1)
                                   .unique_items(true)
                                   .build();
    array_schema.contentEncoding = "base64";
    array_schema.contentMediaType = "image/png";
    // The one-of form gets a title and a directly assigned type. Both are written after "oneOf",
    // in the order the key list for "X" states.
    OneOfSchema one_of_schema =
        one_of({string()}).title("t").description("d").default_value("x").example("x").examples({"x"}).build();
    one_of_schema.type = Type::String;
    // The any-of form is given no title here, and its key list for "Y" has none, unlike the one-of
    // form.
    AnyOfSchema any_of_schema =
        any_of({string()}).description("d").default_value("x").example("x").examples({"x"}).build();
    any_of_schema.type = Type::String;
    Components components;
    components.schemas.emplace("O", object_schema);
    components.schemas.emplace("A", array_schema);
    components.schemas.emplace("X", one_of_schema);
    components.schemas.emplace("Y", any_of_schema);
    // A schema component can be a reference with description and summary; it writes the same three
    // reference keys as reference entries elsewhere.
    components.schemas.emplace("R", ref("O").description("d").summary("s"));
    components.responses.emplace("E", response("e", "text/plain", media(string())));
    components.responses.emplace("F", reference("#/components/responses/E", "d", "s"));
    d.components = components;
    d.tags = std::vector<Tag>{{.name = "T", .description = "d"}};
    return d;
}

// Returns the first member with the given key, searching the parsed members in order. An absent
// key throws instead of returning something invalid, so the test fails with a message naming that
// key.
const test_support::ParsedTree& member(const test_support::ParsedTree& tree, std::string_view key) {
    for (const auto& [k, v] : tree.members)
        if (k == key) return v;
    throw std::runtime_error("no member " + std::string(key));
}

// Keys in the order the parser met them, which is the order the writer produced them.
std::vector<std::string> member_keys(const test_support::ParsedTree& tree) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : tree.members) keys.push_back(k);
    return keys;
}

using Keys = std::vector<std::string>;

// The same checks run on the JSON and the YAML parse, so both writers must agree on every object's
// member order. Component schemas were emplaced as O, A, X, Y, R but are expected as A, O, R, X,
// Y, so component maps sort like the others. Any missing member throws from member() and fails the
// test.
void expect_member_order(const test_support::ParsedTree& doc) {
    EXPECT_EQ(member_keys(doc), (Keys{"openapi", "info", "servers", "paths", "components", "tags"}));
    const auto& info = member(doc, "info");
    EXPECT_EQ(member_keys(info), (Keys{"title", "description", "termsOfService", "contact", "license", "version"}));
    EXPECT_EQ(member_keys(member(info, "contact")), (Keys{"name", "url", "email"}));
    EXPECT_EQ(member_keys(member(info, "license")), (Keys{"name", "url", "identifier"}));
    EXPECT_EQ(member_keys(member(doc, "servers").items.at(0)), (Keys{"url", "description"}));
    EXPECT_EQ(member_keys(member(doc, "tags").items.at(0)), (Keys{"name", "description"}));

    const auto& item = member(member(doc, "paths"), "/p");
    EXPECT_EQ(member_keys(item), (Keys{"summary", "description", "servers", "parameters", "get", "put", "post",
                                       "delete", "options", "head", "patch", "trace"}));
    EXPECT_EQ(member_keys(member(item, "servers").items.at(0)), (Keys{"url", "description"}));
    const Keys parameter{"name", "in",    "description", "required",      "deprecated",
                         "schema", "style", "explode",   "allowReserved", "example"};
    EXPECT_EQ(member_keys(member(item, "parameters").items.at(0)), parameter);
    const auto& op = member(item, "get");
    EXPECT_EQ(member_keys(op), (Keys{"tags", "summary", "description", "operationId", "parameters", "requestBody",
                                     "responses", "deprecated", "servers"}));
    EXPECT_EQ(member_keys(member(op, "servers").items.at(0)), (Keys{"url", "description"}));
    EXPECT_EQ(member_keys(member(op, "parameters").items.at(0)), parameter);
    const auto& body = member(op, "requestBody");
    EXPECT_EQ(member_keys(body), (Keys{"description", "content", "required"}));
    const auto& media_type = member(member(body, "content"), "application/json");
    EXPECT_EQ(member_keys(media_type), (Keys{"schema", "example", "examples"}));
    EXPECT_EQ(member_keys(member(member(media_type, "examples"), "e")),
              (Keys{"summary", "description", "value", "externalValue"}));
    const Keys reference{"$ref", "description", "summary"};
    EXPECT_EQ(member_keys(member(member(media_type, "examples"), "r")), reference);
    EXPECT_EQ(member_keys(member(member(op, "responses"), "200")), (Keys{"description", "content"}));
    EXPECT_EQ(member_keys(member(member(op, "responses"), "404")), reference);

    const auto& components = member(doc, "components");
    EXPECT_EQ(member_keys(components), (Keys{"schemas", "responses"}));
    const auto& schemas = member(components, "schemas");
    EXPECT_EQ(member_keys(schemas), (Keys{"A", "O", "R", "X", "Y"}));
    EXPECT_EQ(member_keys(member(schemas, "O")),
              (Keys{"type",          "title",         "format",    "description",      "default",
                    "enum",          "required",      "properties", "additionalProperties", "propertyNames",
                    "deprecated",    "example",       "examples",  "writeOnly",        "readOnly",
                    "multipleOf",    "maximum",       "minimum",   "exclusiveMaximum", "exclusiveMinimum",
                    "maxLength",     "minLength",     "pattern",   "maxProperties",    "minProperties",
                    "contentEncoding", "contentMediaType"}));
    EXPECT_EQ(member_keys(member(schemas, "A")),
              (Keys{"type", "title", "items", "prefixItems", "description", "deprecated", "example", "examples",
                    "default", "maxItems", "minItems", "uniqueItems", "contentEncoding", "contentMediaType"}));
    EXPECT_EQ(member_keys(member(schemas, "X")),
              (Keys{"oneOf", "type", "title", "description", "default", "example", "examples"}));
    EXPECT_EQ(member_keys(member(schemas, "Y")), (Keys{"anyOf", "type", "description", "default", "example", "examples"}));
    EXPECT_EQ(member_keys(member(schemas, "R")), reference);
    const auto& responses = member(components, "responses");
    EXPECT_EQ(member_keys(responses), (Keys{"E", "F"}));
    EXPECT_EQ(member_keys(member(responses, "E")), (Keys{"description", "content"}));
    EXPECT_EQ(member_keys(member(responses, "F")), reference);
}

}  // namespace

// Both texts are parsed into the same tree type, so one checker covers both forms; SCOPED_TRACE
// labels every failure with the form that produced it.
TEST(MemberOrder, EveryObjectInBothForms) {
    const Document d = every_member_document();
    std::string json;
    write_json(d, json);
    {
        SCOPED_TRACE("JSON");
        expect_member_order(test_support::parse_text(json));
    }
    {
        SCOPED_TRACE("YAML");
        expect_member_order(test_support::parse_text(to_yaml(d)));
    }
}
