// zelto: the game's program. `zelto play` runs the game headless from the SDK's bootstrap scene.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "app/flag_checks.h"
#include "app/play.h"

namespace {

// A CLI11 check from one of ours; the refusal reads "--flag: takes ...".
CLI::Validator Check(std::function<std::string(const std::string&)> check, const std::string& what) {
  // CLI11 takes a non-empty string from a validator as the refusal and an empty one as a pass,
  // which is also how the checks answer.
  return CLI::Validator([check = std::move(check)](std::string& text) { return check(text); }, what);
}

}  // namespace

// Exits with 0 after --help, with 2 for a refused command line, and otherwise with what Play
// returns.
int main(int argc, char** argv) {
  CLI::App cli{"zelto: a mobile action-survival game, run headless"};
  cli.require_subcommand(1);
  app::PlayOptions options;
  // Parsed into a local, like the map and the size below, and copied into the options only when
  // the flag was given, so Play can tell "not given" from 0.
  uint32_t seed = 0;
  CLI::App* play = cli.add_subcommand("play", "Run the game from scene 0 headless and print its log");
  // The check runs only on a value that is given; the default "content" is not looked at here.
  play->add_option("--content", options.content, "Content folder (build.json, scenes, prefabs, assets)")
      ->check(CLI::ExistingDirectory);
  play->add_option("--seconds", options.seconds, "Simulated seconds to run (default 30)")
      ->check(Check(app::CheckSeconds, "SECONDS"));
  auto* seedOpt = play->add_option("--seed", seed, "Seed of the random source")->check(Check(app::CheckSeed, "N"));
  play->add_option("--data-dir", options.dataDir, "Persistent data folder (default: the user's data folder)");
  play->add_option("--input", options.input, "Touch script to replay (format in README.md)")
      ->check(CLI::ExistingFile);
  int map = 0;
  // This check only keeps the number within an int. The upper limit is the game's number of maps,
  // which Play compares once they are loaded.
  auto* mapOpt = play->add_option("--map", map, "Enter this map (index in the map list) once the level session is active")
                     ->check(Check(app::CheckMap, "N"));
  play->add_flag("--dev", options.dev, "Development build");
  play->add_option("--scene", options.scene, "Scene of the build list to start from, by name (default: scene 0)");
  play->add_flag("--realtime", options.realtime, "Pace frames to real time");
  play->add_option("--audio-out", options.audioOut, "Write the run's sound mix to this WAV file");
  play->add_option("--config", options.config,
                   "Local JSON file of the SDK configuration asset's shape whose values replace the asset's")
      ->check(CLI::ExistingFile);
  play->add_option("--trust-ca", options.trustCa, "PEM file of the authorities HTTPS trusts in place of the system's")
      ->check(Check(app::CheckTrustCa, "FILE"));
  // The option fills a vector, so it can be given several times; each entry is checked by itself.
  play->add_option("--connect-to", options.connectTo, "HOST:PORT:ADDRESS:PORT: reach HOST:PORT at ADDRESS:PORT")
      ->check(Check(app::CheckConnectTo, "HOST:PORT:ADDRESS:PORT"));
  play->add_option("--snapshot", options.snapshot, "Folder to write PNG pictures of the run into (drawn with OpenGL ES)");
  play->add_option("--snapshot-every", options.snapshotEvery, "Simulated seconds between pictures (default 1)")
      ->check(Check(app::CheckSnapshotEvery, "SECONDS"));
  std::string size;
  play->add_option("--size", size, "Screen size in pixels, WxH (default 1080x1920)")->check(Check(app::CheckSize, "WxH"));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help as a ParseError too, with exit code 0; cli.exit prints the help text.
    // Real errors get the program's own prefix and code 2 instead of CLI11's codes.
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help
    std::fprintf(stderr, "zelto: %s\n", e.what());
    return 2;
  }
  // An option tests true when it was on the command line, so "--seed 0" is a seed of 0, while no
  // flag leaves the optional empty.
  if (*seedOpt) options.seed = seed;
  // "720x1280" gives width 720 and height 1280. Without the flag both stay 0, and Play leaves the
  // resolution as it is.
  if (!size.empty() && !app::ParseSize(size, options.width, options.height)) return 2;
  if (*mapOpt) options.map = map;
  return app::Play(options);
}
