// Local names from addresses and the splitting of addresses.
#include "net/save-path.h"

#include <gtest/gtest.h>

#include "net/url-crack.h"
#include "text/cp932.h"
#include "text/disk-name.h"

namespace murlo {
namespace {

TEST(SavePath, HierarchyFoldersNeverClimbOutOfTheSaveFolder) {
  using Folders = std::vector<std::string>;
  EXPECT_EQ(hierarchyFolders("/a/b/c.gif"), (Folders{"a", "b"}));
  EXPECT_EQ(hierarchyFolders("/dir/sub/"), (Folders{"dir", "sub"}));
  EXPECT_EQ(hierarchyFolders("/file.txt"), Folders{});
  EXPECT_EQ(hierarchyFolders("/../a/./b//../c.txt"), (Folders{"a", "b"}));
  EXPECT_EQ(hierarchyFolders("/cgi/x.cgi?path=/etc/passwd"),
            (Folders{"cgi", "x.cgi?path=", "etc"}));
  const std::string longName(400, 'n');
  EXPECT_EQ(hierarchyFolders("/" + longName + "/f"), Folders{std::string(255, 'n')});
}

TEST(SavePath, FileNamesAreSingleEntries) {
  EXPECT_EQ(safeFileName("pic.jpg"), "pic.jpg");
  EXPECT_EQ(safeFileName(".."), "_");
  EXPECT_EQ(safeFileName("."), "_");
  EXPECT_EQ(safeFileName(""), "_");
  EXPECT_EQ(safeFileName("../../etc/passwd"), ".._.._etc_passwd");
  EXPECT_EQ(safeFileName(std::string(300, 'x')).size(), kMaxFileNameBytes);
  EXPECT_EQ(baseName("/home/user/chosen.jpg"), "chosen.jpg");
  EXPECT_EQ(joinPath("/app", "Murlo.tmp"), "/app/Murlo.tmp");
  EXPECT_EQ(joinPath("/app/", "Murlo.tmp"), "/app/Murlo.tmp");
}

TEST(SavePath, RenamedCandidatesPutTheCounterBeforeTheExtension) {
  EXPECT_EQ(renamedCandidate("pic.jpg", 0), "pic0.jpg");
  EXPECT_EQ(renamedCandidate("pic.jpg", 10), "picA.jpg");
  EXPECT_EQ(renamedCandidate("pic.jpg", 16), "pic10.jpg");
  EXPECT_EQ(renamedCandidate("archive.tar.gz", 1), "archive.tar1.gz");
  EXPECT_EQ(renamedCandidate("readme", 0), "readme0");
  // A dot in a folder of the hierarchy is not the file's extension.
  EXPECT_EQ(renamedCandidate("v1.2/readme", 3), "v1.2/readme3");
  // A name with the address's query: the counter goes before the extension of the name part.
  EXPECT_EQ(renamedCandidate("same.bin?size=3&pace=00.02", 0), "same0.bin?size=3&pace=00.02");
  EXPECT_EQ(renamedCandidate("get?f=a.zip", 1), "get1?f=a.zip");
  // "\x95\x2E" is one CP932 character whose second byte is a dot.
  EXPECT_EQ(renamedCandidate("\x95\x2E", 0),
            "\x95\x2E"
            "0");
}

TEST(SavePath, LongNamesAreShortenedInTheStemAtACharacterBoundary) {
  // The extension stays; the stem is cut so that the whole name fits.
  const std::string shortened = safeFileName(std::string(300, 'x') + ".jpeg");
  EXPECT_EQ(shortened, std::string(kMaxFileNameBytes - 5, 'x') + ".jpeg");
  // UTF-8 "あ" (3 bytes) and CP932 "あ" (2 bytes) are never split.
  std::string utf8;
  while (utf8.size() < 300) utf8 += "\xE3\x81\x82";
  EXPECT_EQ(fitName(utf8 + ".txt", 20),
            "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82.txt");
  std::string cp932 = "x";
  while (cp932.size() < 300) cp932 += "\x82\xA0";
  EXPECT_EQ(fitName(cp932, 6), "x\x82\xA0\x82\xA0");
  // A renamed long name still fits, whatever the counter's length.
  const std::string full = safeFileName(std::string(300, 'n') + ".bin");
  EXPECT_EQ(renamedCandidate(full, 0), std::string(kMaxFileNameBytes - 5, 'n') + "0.bin");
  EXPECT_EQ(renamedCandidate("dir/" + full, 0x1F).size(), 4 + kMaxFileNameBytes);
  const std::string withQuery = safeFileName(std::string(300, 'n') + ".bin?q=1");
  EXPECT_EQ(renamedCandidate(withQuery, 0), std::string(kMaxFileNameBytes - 9, 'n') + "0.bin?q=1");
}

TEST(DiskName, NamesGoToDiskInUtf8AndEscapesNeverLeaveTheFolder) {
  EXPECT_EQ(diskName("%E7%94%BB%E5%83%8F"), "画像");
  EXPECT_EQ(diskName("\x89\xE6\x91\x9C"), "画像");  // CP932
  EXPECT_EQ(diskName("写真.jpg"), "写真.jpg");
  EXPECT_EQ(diskName("a%2Fb%00c\xFF%"), "a_b_c_%");
  // Escaped dots and slashes are decoded before the folder test, so they never climb.
  using Folders = std::vector<std::string>;
  EXPECT_EQ(hierarchyFolders("/%2e%2E/%2e/a%2F..%2fb/%E7%94%BB/c.jpg"), (Folders{"a_.._b", "画"}));

  // Item texts hold paths in CP932 where it can say them, and paths come back from them.
  const std::string path = "/home/u/ダウンロード/写真.jpg";
  EXPECT_EQ(itemTextOfPath(path), utf8ToCp932(path));
  EXPECT_EQ(diskPath(itemTextOfPath(path)), path);
  EXPECT_EQ(itemTextOfPath("/tmp/caf\xC3\xA9"), "/tmp/caf\xC3\xA9");  // no é in CP932
}

TEST(UrlCrack, SplitsAddressesAsTheWorkersNeedThem) {
  const CrackResult plain = crackUrl("http://www.example.com/dir/file.cgi?a=1&b=2#top");
  ASSERT_TRUE(plain.url);
  EXPECT_EQ(plain.url->server, "www.example.com");
  EXPECT_EQ(plain.url->port, 80);
  EXPECT_EQ(plain.url->object, "/dir/file.cgi?a=1&b=2");
  EXPECT_EQ(plain.url->serviceType, kServiceHttp);
  EXPECT_EQ(plain.url->requestUrl, "http://www.example.com/dir/file.cgi?a=1&b=2");

  const CrackResult secure = crackUrl("HTTPS://user:secret@host.example:8443/a%20b/c d.txt");
  ASSERT_TRUE(secure.url);
  EXPECT_EQ(secure.url->serviceType, kServiceHttp);
  EXPECT_EQ(secure.url->port, 8443);
  EXPECT_EQ(secure.url->object, "/a%20b/c%20d.txt");
  EXPECT_EQ(secure.url->requestUrl.find("secret"), std::string::npos);

  const CrackResult ftp = crackUrl("ftp://files.example/pub/x.lzh");
  ASSERT_TRUE(ftp.url);
  EXPECT_EQ(ftp.url->serviceType, kServiceFtp);
  EXPECT_EQ(ftp.url->port, 21);

  EXPECT_FALSE(crackUrl("www.example.com/x").url);
  EXPECT_FALSE(crackUrl("http://").url);
  EXPECT_FALSE(crackUrl("").url);
}

TEST(UrlCrack, ResolvesARelativeRedirectAgainstTheRequest) {
  const CrackResult moved = crackUrl("../other/x.jpg", "http://host.example/dir/sub/page.html");
  ASSERT_TRUE(moved.url);
  EXPECT_EQ(moved.url->requestUrl, "http://host.example/dir/other/x.jpg");
  const CrackResult absolute = crackUrl("http://second.example/y", "http://host.example/a");
  ASSERT_TRUE(absolute.url);
  EXPECT_EQ(absolute.url->server, "second.example");
}

}  // namespace
}  // namespace murlo
