#include "analysis/address.h"

#include <gtest/gtest.h>

namespace murlo {
namespace {

TEST(SplitUrl, SplitsAtTheLastSlash) {
  struct Case {
    const char* address;
    const char* fileName;
    const char* url;
    const char* extension;
  };
  const Case cases[] = {
      {"http://host/dir/", "(index.htm)", "http://host/dir/", ""},
      {"http://host/a.tar.gz", "a.tar.gz", "http://host/", "gz"},
      {"http://host/dir/readme", "readme", "http://host/dir/", ""},
      {"http://host/q.cgi?a=b/c.d", "c.d", "http://host/q.cgi?a=b/", "d"},
      {"www.host.com", "www.host.com", "", "com"},
      // "ソ" (0x83 0x5C) and "表" (0x95 0x5C): trail bytes are not separators of any kind.
      {"http://h/\x95\x5C.jpg", "\x95\x5C.jpg", "http://h/", "jpg"},
  };
  for (const Case& c : cases) {
    const SplitAddress s = splitUrl(c.address);
    EXPECT_EQ(s.fileName, c.fileName) << c.address;
    EXPECT_EQ(s.url, c.url) << c.address;
    EXPECT_EQ(s.extension, c.extension) << c.address;
  }
}

TEST(RemoveDotSegments, OneFolderHasOneAddress) {
  struct Case {
    const char* address;
    const char* depthAndResult;
  };
  // "depth|address": the folder depth is counted on the result.
  const Case cases[] = {
      {"http://host/./", "0|http://host/"},
      {"http://host/sec2/../././", "0|http://host/"},
      {"http://host/a/./b/", "2|http://host/a/b/"},
      {"http://host/a/b/../c/", "2|http://host/a/c/"},
      {"http://host/a/../../../x/", "1|http://host/x/"},  // never above the server root
      {"https://host:8080/a/b/../../", "0|https://host:8080/"},
      {"http://host/a//b/", "3|http://host/a//b/"},  // an empty folder is a folder
      {"http://host/a/.../..x/x../", "4|http://host/a/.../..x/x../"},
      // The query is no path: "/../" in it stays.
      {"http://host/a/../p.cgi?u=b/../", "0|http://host/p.cgi?u=b/../"},
      {"http://host?u=/a/../", "0|http://host?u=/a/../"},
      // Without a server root nothing is a folder.
      {"http://", "0|http://"},
      {"http://host", "0|http://host"},
      {"host/./a/", "0|host/./a/"},
      // 画像 in CP932, then "..": the folder goes whole.
      {"http://h/\x89\xE6\x91\x9C/../\x95\x5C/./", "1|http://h/\x95\x5C/"},
  };
  for (const Case& c : cases) {
    std::string address = c.address;
    removeDotSegments(address);
    EXPECT_EQ(std::to_string(folderDepth(address)) + "|" + address, c.depthAndResult) << c.address;
  }
}

TEST(DownloadTarget, RebuildsAddressAndLocalName) {
  ItemRecord r;
  r.url = "http://host/dir/";
  r.fileName = "(index.htm)";
  auto t = downloadTarget(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->address, "http://host/dir/");
  EXPECT_EQ(t->localName, "index.htm");
  r.fileName = "a.jpg";
  EXPECT_EQ(downloadTarget(r)->address, "http://host/dir/a.jpg");
  r.url.clear();
  EXPECT_FALSE(downloadTarget(r));
}

TEST(SchemeTests, FtpIsExactAndHttpIsEverythingElse) {
  EXPECT_TRUE(isFtpAddress("ftp://h/a"));
  EXPECT_FALSE(isFtpAddress("ftp://"));  // not longer than 6
  EXPECT_FALSE(isFtpAddress("FTP://h/a"));
  EXPECT_EQ(httpSchemeLength("HTTP://h/"), 7u);
  EXPECT_EQ(httpSchemeLength("https://h/"), 8u);
  EXPECT_EQ(httpSchemeLength("ftp://h/"), 0u);
}

TEST(RemoveAll, DeletesEveryMatchWithItsLength) {
  std::string a = "http://host/a\r\nb\r\n";
  removeAll(a, "\r", 2);
  EXPECT_EQ(a, "http://host/ab");
  std::string b = "a\rbc\r";  // a lone CR swallows the next byte; one at the end just goes
  removeAll(b, "\r", 2);
  EXPECT_EQ(b, "ac");
  std::string c = "x\ty\t\t";
  removeAll(c, "\t", 0);
  EXPECT_EQ(c, "xy");
  // A full-width space only matches at a character boundary: in "\x83\x81\x40" the 0x81 is
  // a trail byte.
  std::string d =
      "http://host/a\x81\x40"
      "b\x83\x81\x40";
  removeAll(d, "\x81\x40", 2);
  EXPECT_EQ(d, "http://host/ab\x83\x81\x40");
  std::string e = "aab";  // removing a match can make a new one that ends after it
  removeAll(e, "ab", 2);
  EXPECT_EQ(e, "a");
}

TEST(CleanTypedAddress, RemovesLineBreaksTabsAndFullWidthSpaces) {
  std::string cp932 =
      "http://host/a\x81\x40"
      "b\x93\xFA\r\n";
  cleanTypedAddress(cp932);
  EXPECT_EQ(cp932, "http://host/ab\x93\xFA");
  std::string utf8 =
      "http://host/a\xE3\x80\x80"
      "b\t日\r\n";
  cleanTypedAddress(utf8);
  EXPECT_EQ(utf8, "http://host/ab日");
  EXPECT_EQ(trimAddress(" \t http://h/x \r\n"), "http://h/x");
  EXPECT_EQ(trimAddress(" \r\n"), "");
}

TEST(ParseUrlCredentials, TakesUserAndPasswordBeforeTheAt) {
  auto c = ParseUrlCredentials("http://user:pa55@host/dir/a.jpg");
  EXPECT_EQ(c.userName, "user");
  EXPECT_EQ(c.password, "pa55");
  c = ParseUrlCredentials("https://me:secret@host/");
  EXPECT_EQ(c.userName, "me");
  EXPECT_EQ(c.password, "secret");
  c = ParseUrlCredentials("http://host:8080/a@b.jpg");  // the "@" is past the first "/"
  EXPECT_EQ(c.userName, "");
  EXPECT_EQ(c.password, "");
  c = ParseUrlCredentials("http://host:8080/");
  EXPECT_EQ(c.password, "");
  c = ParseUrlCredentials("ftp://anon:x@ftp.host/f");  // no http scheme: cut after "ftp:/"
  EXPECT_EQ(c.userName, "");
}

}  // namespace
}  // namespace murlo
