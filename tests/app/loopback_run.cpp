// Runs a command against a loopback HTTPS server standing in for a service:
//   loopback_run DIR ANSWER_FILE HOST... -- COMMAND ARGS...
// serves HOST... (answering every request with ANSWER_FILE's text), writes the server's authority
// to DIR/ca.pem, puts the server's port wherever an argument holds "{PORT}", runs the command, and
// then writes every request it received to DIR/requests.txt, one line each: the path, a space and
// the body. Exits with the command's status.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "loopback_https/loopback_https_server.h"

extern char** environ;

int main(int argc, char** argv) {
  std::vector<std::string> hosts, command;
  int i = 3;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) hosts.emplace_back(argv[i]);
  for (++i; i < argc; ++i) command.emplace_back(argv[i]);
  if (argc < 4 || hosts.empty() || command.empty()) {
    std::fprintf(stderr, "usage: loopback_run DIR ANSWER_FILE HOST... -- COMMAND ARGS...\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::ifstream answerFile(argv[2]);
  const std::string answer((std::istreambuf_iterator<char>(answerFile)), std::istreambuf_iterator<char>());

  testsupport::LoopbackHttpsServer server(hosts);
  server.Answer(200, answer);
  std::ofstream(dir + "/ca.pem") << server.authorityPem();

  std::vector<char*> args;
  for (std::string& a : command) {
    for (size_t at; (at = a.find("{PORT}")) != std::string::npos;) a.replace(at, 6, std::to_string(server.port()));
    args.push_back(a.data());
  }
  args.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    std::fprintf(stderr, "loopback_run: cannot start %s\n", args[0]);
    return 2;
  }
  int status = 0;
  waitpid(child, &status, 0);
  server.Stop();

  std::ofstream out(dir + "/requests.txt");
  for (const auto& r : server.requests()) out << r.path << ' ' << r.body << '\n';
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
