/*
 * Checks the packer that turns table, formula, text and settings files into the game's resources.
 * The fixture writes small sources to a temporary folder and packs them, and the tests compare the
 * packed text or the error message. The last test works without the fixture: it packs the real
 * content again and compares it with the resources that are shipped.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "core/blob.hpp"
#include "core/load_config.hpp"
#include "core/resource_folder.hpp"
#include "packer/pack.hpp"
#include "packer/source_file.hpp"

namespace stillpeak::packer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Packer : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    // The item list that `item` columns are checked against. It holds 50101 alone, which is why
    // 50102 serves as the unknown id below.
    Write("items.table", "[resource Items]\nid key\n[rows]\nid\n50101\n");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before packing. An older file of that name is replaced, which lets one test pack many cases.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

  std::string Pack(const std::string& table, const std::string& formulas = "") {
    Write("a.table", "[resource T]\n" + table);
    Write("a.formulas", formulas);
    return PackTableFolder(folder_).at("T");
  }

  const fs::path folder_ = fs::temp_directory_path() / ("stillpeak-packer-" + std::to_string(getpid()));
};

TEST_F(Packer, JoinsWrittenAndRepeatedRowsInColumnOrder) {
  const std::string table = R"(
id     key
name   text   {kind[n]}{n}阶
cost   int    {half(n)}
bonus  total  0.05
stone  item   50101

# Headings may come in any order.
[rows]
name | cost | id
凡人 | 7 | 100

[rows n = 1..top]
id
{n}
)";
  // Cells are joined by ^ in the order of the declarations and rows by &. The total runs on
  // through both sections, from 0.05 to 0.2. half(1) = 0.5 and half(3) = 1.5 become 1 and 2, and n
  // = 3 takes 乙 again from a list of two.
  EXPECT_EQ(Pack(table, "top = 3\nhalf(x) = x / 2\nkind = [甲,\n    乙]"),
            "100^凡人^7^0.05^50101&1^乙1阶^1^0.1^50101&2^甲2阶^1^0.15^50101&3^乙3阶^2^0.2^50101");
}

TEST_F(Packer, EvaluatesFormulasAndWritesPlainDecimals) {
  // Power binds tighter than the minus sign, so the second case is 3 * -(2 ^ 2) = -12. The curve
  // is linear between its points and flat outside them: at 15 it gives 20 + 5 / 10 * 80 = 60, at
  // -5 the first value and at 99 the last.
  const std::pair<std::string, std::string> cases[] = {
      {"1 + 2 * 3 ^ 2", "19"},
      {"(10 - 4 - 3) * -2 ^ 2", "-12"},
      {"17 % 5 + floor(2.9) + round(2.5)", "7"},
      {"max(1, min(5, 3)) + oneOf(2, 1, 2) + oneOf(3, 1, 2)", "4"},
      {"nice(123456) + nice(7.6)", "123008"},
      {"curve(-5, 0: 10, 10: 20, 20: 100)", "10"},
      {"curve(15, 0: 10, 10: 20, 20: 100)", "60"},
      {"curve(99, 0: 10, 10: 20, 20: 100)", "100"},
      {"0.1 + 0.2", "0.3"},
      {"1e20", "100000000000000000000"},
  };
  for (const auto& [formula, value] : cases) {
    // A plain [rows] without headings still makes one row, filled from the column's formula.
    EXPECT_EQ(Pack("value float {" + formula + "}\n[rows]"), value) << formula;
  }
}

TEST_F(Packer, NamesFileRowAndCauseOfBadContent) {
  // Most cases leave `formulas` empty. The last three have no table body, so the error in the
  // formulas must surface without a column that uses them. In the case of 2 ^ n, n = 31 is the
  // first to pass the largest 32-bit int, 2147483647.
  const struct {
    std::string table;
    std::string message;
    std::string formulas = "";
  } cases[] = {
      {"a int\nb int\n[rows]\na | b\n1", "a.table:6: 1 cells under 2 headings"},
      {"a int\nb int\n[rows]\na\n1", "a.table:6: column \"b\" is missing"},
      {"a int\n[rows]\nc\n1", "a.table:4: unknown column \"c\""},
      {"a integer\n[rows]", "a.table:2: column \"a\" has the unknown type"},
      {"a int\n[rows]\na\n1.5", "a.table:5: column \"a\": \"1.5\" is not a whole number"},
      {"a float\n[rows]\na\n多", "a.table:5: column \"a\": \"多\" is not a finite"},
      {"a float {1e39}\n[rows]", "is not a finite single-precision number"},
      {"a int {2 ^ n}\n[rows n = 0..40]",
       "a.table:3: n = 31: column \"a\": \"2147483648\" is not a whole number"},
      {"a int {1 / n}\n[rows n = 0..1]", "a.table:3: n = 0: column \"a\": the formula has no finite value"},
      {"a item\n[rows]\na\n50102", "a.table:5: column \"a\": unknown item id \"50102\""},
      {"a text\n[rows]\na\n甲&乙", "a.table:5: column \"a\": \"甲&乙\" contains a separator"},
      {"a text\n[rows]\na\n甲^乙", "contains a separator"},
      {"a key\n[rows]\na\n1\n1", "a.table:6: column \"a\": 1 is used twice"},
      {"a int", "a.table:1: the table is empty"},
      {"a int 1\n[rows]\n[resource T]\na int 1\n[rows]", "a.table:4: T is declared twice"},
      {"a int {f(1, 2)}\n[rows]", "\"f\" does not take 2 arguments", "f(x) = x"},
      {"", "a.formulas:2: unknown name \"f\"", "# It may not call itself.\nf(x) = f(x)"},
      {"", "a.formulas:1: expected an operator at \"2\"", "a = 1 2"},
      {"", "a.formulas:1: the curve's point 1 is out of order", "f(x) = curve(x, 2: 0, 1: 0)"},
  };
  for (const auto& bad : cases) {
    // Looks for a part of the message, so a case may leave out the file and line or the end of the
    // text.
    EXPECT_THAT([&] { Pack(bad.table, bad.formulas); }, ThrowsMessage<SourceError>(HasSubstr(bad.message)));
  }
}

TEST_F(Packer, RefusesAWordThatHoldsItsListsSeparator) {
  Write("role_names.txt", "云无涯\n叶^秋");
  EXPECT_THAT([&] { PackTextFolder(folder_); },
              ThrowsMessage<SourceError>(HasSubstr("role_names.txt:2: \"叶^秋\"")));
}

TEST_F(Packer, PacksTheTwoServerAddressesAsBlobs) {
  Write("settings.toml", "server_url = 'https://new.example/'\nios_replaced_url = 'http://old.example/'");
  const auto pieces = SplitTrimmed(PackServerAddresses(folder_ / "settings.toml").at("ConfigOther/T12"), '^');
  // Stops the test on a wrong count, before the pieces are indexed.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(EncryptionCode::DecompressString1(pieces[0]), "https://new.example/");
  EXPECT_EQ(EncryptionCode::DecompressString1(pieces[1]), "http://old.example/");
}

TEST(PackedResources, AreTheSameBytesWhenPackedAgain) {
  // Resolves links first, so the tables and texts are looked for beside the real settings.toml and
  // not beside a link to it.
  const fs::path content = fs::canonical(ResourceFolder() / "settings.toml").parent_path();
  Resources resources = PackTableFolder(content / "tables");
  resources.merge(PackTextFolder(content / "texts"));
  for (const auto& [path, text] : resources) {
    // Fails when a source was edited and not packed again. Comparing inside EXPECT_TRUE keeps
    // whole resources out of the failure output; the path is enough.
    EXPECT_TRUE(ReadPackedResource(path) == text) << path;
  }
}

}  // namespace
}  // namespace stillpeak::packer
