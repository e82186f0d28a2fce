// zelto: the game's program. `zelto play` runs the game headless from the SDK's bootstrap scene.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/play.h"

int main(int argc, char** argv) {
  CLI::App cli{"zelto: a mobile action-survival game, run headless"};
  cli.require_subcommand(1);
  app::PlayOptions options;
  uint32_t seed = 0;
  CLI::App* play = cli.add_subcommand("play", "Run the game from scene 0 headless and print its log");
  play->add_option("--content", options.content, "Content folder (build.json, scenes, prefabs, assets)")
      ->check(CLI::ExistingDirectory);
  play->add_option("--seconds", options.seconds, "Simulated seconds to run (default 30)")
      ->check(CLI::PositiveNumber);
  auto* seedOpt = play->add_option("--seed", seed, "Seed of the random source");
  play->add_option("--data-dir", options.dataDir, "Persistent data folder (default: the user's data folder)");
  play->add_option("--input", options.input, "Touch script to replay (format in README.md)")
      ->check(CLI::ExistingFile);
  int map = 0;
  auto* mapOpt = play->add_option("--map", map, "Enter this map (index in the map list) once the level session is active")
                     ->check(CLI::NonNegativeNumber);
  play->add_flag("--dev", options.dev, "Development build");
  play->add_flag("--realtime", options.realtime, "Pace frames to real time");
  play->add_option("--config", options.config,
                   "Local JSON file of the SDK configuration asset's shape whose values replace the asset's")
      ->check(CLI::ExistingFile);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (*seedOpt) options.seed = seed;
  if (*mapOpt) options.map = map;
  return app::Play(options);
}
