/*
 * Reads a model's text into one mesh. Each statement yields a mesh of its own, the remaining words
 * of its line change that mesh from left to right, and the result is added to the block around it.
 * A group is read by recursion from the same stream, while a part gets a reader for its own file.
 * Helpers report faults as std::invalid_argument, and the reader of the file at hand adds the file
 * and line.
 */
#include "desktop/model_file.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtx/transform.hpp>

#include "desktop/mesh_shapes.hpp"
#include "desktop/model_line.hpp"

namespace stillpeak::desktop {
namespace {

namespace fs = std::filesystem;
using glm::vec3;

// Groups and parts count together. The limit also stops a part that uses itself, which would
// otherwise recurse without end.
constexpr int kDeepestNesting = 12;
constexpr float kMostCopies = 64;

int Count(float number, float least) {
  // Clamped while still a float, since a huge number would not fit an int. Fractions are cut off,
  // so 5.9 counts as 5.
  return static_cast<int>(std::clamp(number, least, kMostCopies));
}

Mesh Transformed(Mesh mesh, const glm::mat4& matrix) {
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling. With
  // "size 2 1 1" a normal along (1, 1, 0) turns to (0.5, 1, 0), not to (2, 1, 0).
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Triangle& triangle : mesh) {
    for (MeshVertex& corner : triangle.corners) {
      corner.position = matrix * glm::vec4(corner.position, 1);
      corner.normal = glm::normalize(forNormals * corner.normal);
    }
  }
  return mesh;
}

void Append(Mesh& mesh, const Mesh& more) {
  mesh.insert(mesh.end(), more.begin(), more.end());
}

// About x, then y, then z.
glm::mat4 Turn(vec3 degrees) {
  const vec3 angles = glm::radians(degrees);
  return glm::rotate(angles.z, vec3(0, 0, 1)) * glm::rotate(angles.y, vec3(0, 1, 0)) *
         glm::rotate(angles.x, vec3(1, 0, 0));
}

Mesh Copies(const Mesh& mesh, int count, const glm::mat4& step) {
  Mesh all;
  glm::mat4 matrix(1);
  // The first copy stays where it is and copy i has been moved i times. A mirror is two copies,
  // the shape and its reflection.
  for (int i = 0; i < count; ++i, matrix = step * matrix) Append(all, Transformed(mesh, matrix));
  return all;
}

// "ring COUNT [STEP]" turns its copies about y, "fan COUNT [STEP]" about z.
Mesh TurnedCopies(const Mesh& mesh, const std::vector<float>& numbers, vec3 axis) {
  if (numbers.empty() || numbers.size() > 2)
    throw std::invalid_argument("a count, and perhaps a step, are expected");
  const int count = Count(numbers[0], 1);
  // Without a step the copies share the full circle: "ring 6" turns by 60 degrees each time, while
  // "ring 3 20" stands at 0, 20 and 40.
  return Copies(mesh, count, Turn(axis * (numbers.size() == 2 ? numbers[1] : 360.f / count)));
}

Mesh Finished(Mesh mesh, Finish finish) {
  // Replaces what was set before, so a finish on a group overrides those inside it.
  for (Triangle& triangle : mesh) triangle.finish = finish;
  return mesh;
}

// The order of the words matters. "at 30 0 0 ring 6" sets six copies on a circle of radius 30,
// while "ring 6 at 30 0 0" turns them on the spot and then moves them all.
Mesh Modified(Mesh mesh, const std::string& word, ModelLine& line) {
  if (word == "at") return Transformed(std::move(mesh), glm::translate(line.Triple()));
  if (word == "size") return Transformed(std::move(mesh), glm::scale(line.Triple()));
  if (word == "turn") return Transformed(std::move(mesh), Turn(line.Triple()));
  if (word == "mirror") return Copies(mesh, 2, glm::scale(vec3(-1, 1, 1)));
  if (word == "ring") return TurnedCopies(mesh, line.Numbers(), {0, 1, 0});
  if (word == "fan") return TurnedCopies(mesh, line.Numbers(), {0, 0, 1});
  if (word == "soft") return Finished(std::move(mesh), Finish::Soft);
  if (word == "shine") return Finished(std::move(mesh), Finish::Shiny);
  if (word == "glow") return Finished(std::move(mesh), Finish::Glowing);
  throw std::invalid_argument(fmt::format("unexpected word \"{}\"", word));
}

Mesh ModifiedByRest(Mesh mesh, ModelLine& line) {
  while (!line.AtEnd()) {
    const std::string word = line.Word();
    mesh = Modified(std::move(mesh), word, line);
  }
  return mesh;
}

// Gives false for a word that is no part of a style.
bool ReadStyleWord(const std::string& word, ModelLine& line, const Palette& palette, ShapeStyle& style) {
  // The tables point into the caller's style, so a word that is found writes straight to its
  // field.
  const std::map<std::string_view, float*> shares{
      {"smooth", &style.smoothness}, {"thin", &style.thinness}, {"pleat", &style.pleat}};
  const std::map<std::string_view, std::optional<vec3>*> colors{
      {"stripe", &style.stripe}, {"belly", &style.belly}, {"crest", &style.crest}};
  if (shares.contains(word)) {
    *shares.at(word) = line.Number();
  } else if (colors.contains(word)) {
    *colors.at(word) = ReadModelColor(line.Word(), palette);
  } else if (word == "sides") {
    style.sides = Count(line.Number(), 1);
  } else if (word == "arc") {
    const std::vector<float> angles = line.Numbers();
    if (angles.size() != 2) throw std::invalid_argument("two angles are expected");
    style.arc = {angles[0], angles[1]};
  } else {
    return false;
  }
  return true;
}

template <int kSize>
std::vector<glm::vec<kSize, float>> Points(const std::vector<float>& numbers, std::size_t skip = 0) {
  // For tubes, 8 numbers make two points and 10 are refused. Skipped numbers come on top, so a
  // plate needs at least 5.
  if (numbers.size() < skip + 2 * kSize || (numbers.size() - skip) % kSize != 0) {
    throw std::invalid_argument(fmt::format("two or more points of {} numbers each are expected", kSize));
  }
  std::vector<glm::vec<kSize, float>> points((numbers.size() - skip) / kSize);
  for (std::size_t i = 0; i + skip < numbers.size(); ++i) points[i / kSize][i % kSize] = numbers[i + skip];
  return points;
}

Mesh ReadShape(const std::string& kind, ModelLine& line, const Palette& palette) {
  const std::string colors = line.Word();
  // Without a colon both halves are the whole word, since npos + 1 wraps round to 0. One colour
  // then serves for both ends.
  const std::size_t colon = colors.find(':');
  ShapeStyle style{ReadModelColor(colors.substr(0, colon), palette),
                   ReadModelColor(colors.substr(colon + 1), palette)};
  if (kind == "tube") style.sides = 8;
  // A ball's radii use up all the numbers that follow, so the list below is empty for it.
  const vec3 radii = kind == "ball" ? line.Triple() : vec3();
  const std::vector<float> numbers = line.Numbers();
  // Each word is tried on a copy of the line. The first one that is no style word thus stays
  // unread, for the modifiers that follow.
  for (ModelLine rest = line; !rest.AtEnd() && ReadStyleWord(rest.Word(), rest, palette, style);) line = rest;

  if (kind == "ball") return MakeBall(radii, style);
  if (kind == "lathe") return MakeLathe(Points<2>(numbers), style);
  if (kind == "tube") return MakeTube(Points<4>(numbers), style);
  // Must come before numbers[0] is used, because it throws when the list is too short to have a
  // thickness.
  const std::vector<glm::vec2> outline = Points<2>(numbers, 1);
  return MakePlate(numbers[0], outline, style);
}

// The nearest "parts" folder above the file holds what models share.
fs::path PartFile(const fs::path& user, const std::string& name) {
  // For models/birds/owl.model this tries models/birds/parts, then models/parts. The root is its
  // own parent, which ends the climb.
  for (fs::path folder = user.parent_path(); folder != folder.parent_path(); folder = folder.parent_path()) {
    if (fs::path part = folder / "parts" / (name + ".model"); fs::exists(part)) return part;
  }
  throw std::invalid_argument(fmt::format("there is no part \"{}\"", name));
}

// One reader serves one file, and its nested groups share the stream and the line number.
class ModelReader {
 public:
  explicit ModelReader(fs::path file) : file_(std::move(file)), stream_(file_) {
    if (!stream_) throw std::runtime_error(fmt::format("{}: cannot read the model", file_.string()));
  }

  Mesh Read(const Palette& palette, int depth) {
    try {
      return ReadBlock(palette, depth, false);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file_.string(), lineNumber_, error.what()));
    }
  }

 private:
  // The palette is a copy, so colours named inside a group end with it.
  Mesh ReadBlock(Palette palette, int depth, bool inGroup) {
    if (depth > kDeepestNesting) throw std::invalid_argument("parts and groups nest too deeply");
    Mesh mesh;
    for (std::string text; std::getline(stream_, text);) {
      ++lineNumber_;
      ModelLine line(text);
      if (line.AtEnd()) continue;
      const std::string word = line.Word();
      if (inGroup && word == "end") return mesh;
      // The statement must take its words first; the modifiers start where it stopped.
      Append(mesh, ModifiedByRest(ReadStatement(word, line, palette, depth), line));
    }
    if (inGroup) throw std::invalid_argument("a group lacks its \"end\"");
    return mesh;
  }

  Mesh ReadStatement(const std::string& word, ModelLine& line, Palette& palette, int depth) {
    if (word == "colours") {
      // A name that is already set stays, which makes a part's own colours its defaults.
      palette.merge(line.Colors(palette));
      return {};
    }
    // Reads on up to the matching "end". The modifiers are those on the "group" line itself,
    // applied once the whole block is there.
    if (word == "group") return ReadBlock(palette, depth + 1, true);
    if (word == "use") {
      ModelReader part(PartFile(file_, line.Word()));
      Palette given = line.Colors(palette);
      // Inserting keeps names that are already there, so colours given on the "use" line win over
      // the caller's, and both win over the part's own.
      given.insert(palette.begin(), palette.end());
      return part.Read(given, depth + 1);
    }
    for (const char* shape : {"ball", "lathe", "tube", "plate"}) {
      if (word == shape) return ReadShape(word, line, palette);
    }
    throw std::invalid_argument(fmt::format("unknown shape \"{}\"", word));
  }

  // Must stay ahead of the stream, which is opened from this member after the argument has been
  // moved into it.
  fs::path file_;
  std::ifstream stream_;
  int lineNumber_ = 0;
};

}  // namespace

Mesh ReadModel(const fs::path& file) {
  // The palette starts empty, so the file can use only hex colours until it names some.
  return ModelReader(file).Read({}, 0);
}

}  // namespace stillpeak::desktop
