// The address model: how a full address is split into an item's url and fileName, how an
// item's download address and local name are rebuilt, and the clean-ups applied to typed
// or pasted addresses. Plain byte-string rules: no percent-decoding, "?" and "#" stay part
// of the file name; only resolved links lose their "." and ".." folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/item-record.h"

namespace murlo {

struct SplitAddress {
  std::string fileName;
  std::string url;
  std::string extension;
};

// Splits an address the user typed, dropped or resumed. An address ending in "/" gives the
// "(index.htm)" marker; the extension is the text after the last "." of the file name.
SplitAddress splitUrl(std::string_view fullAddress);

// The extension of a found or hand-made file name: the text after its first ".", or the
// whole name when it has none; a query ("?...") is no part of it.
std::string linkExtension(std::string_view fileName);

// Deletes every occurrence of `pattern`, taking `patternLength` bytes at each match
// (0 or less: the pattern's own length). Searches skip CP932 trail bytes.
void removeAll(std::string& text, std::string_view pattern, int patternLength = 0);

// The clean-up of an address typed into the add-item bar or pasted: every CR together with
// the byte after it, every tab and every full-width space are removed.
void cleanTypedAddress(std::string& text);

// Trims blanks, tabs and line-break characters at both ends.
std::string trimAddress(std::string_view text);

struct DownloadTarget {
  std::string address;
  std::string localName;
};

// The address to fetch and the local file name of an item; nothing when fileName or url is
// empty (the item is skipped).
std::optional<DownloadTarget> downloadTarget(const ItemRecord& item);

// An FTP address: longer than 6 bytes and beginning with "ftp://" exactly.
bool isFtpAddress(std::string_view address);

// The length of the server root "scheme://host/" at the start of an address, or npos when
// it has no "://" or no "/" after the host.
std::size_t serverRootLength(std::string_view address);

// Removes the "." and ".." folders from the path of a directory address, as a browser
// resolves them, so that one folder has one address: "http://h/a/./b/../c/" becomes
// "http://h/a/c/". A ".." at the server root stays at the root; a query ("?...") and an
// address without a server root are left as they are.
void removeDotSegments(std::string& directoryAddress);

// The number of folders in the path of a directory address: "http://h/a/b/" has 2.
int folderDepth(std::string_view directoryAddress);

// The length of a leading "http://" or "https://" (any letter case), else 0.
std::size_t httpSchemeLength(std::string_view address);

// The length of a leading "http://", "https://" or "ftp://" (any letter case), else 0: the
// schemes this program fetches.
std::size_t fetchableSchemeLength(std::string_view address);

// True when the text begins with the name of a scheme other than http, https and ftp and its
// ":" ("javascript:", "data:", "mailto:"): an address no file of a server can be fetched
// from. A scheme name is an ASCII letter followed by letters, digits, "+", "-" or "."; a
// single letter is no scheme but a drive letter ("C:\\dir") or part of a name ("a:b.htm").
bool hasForeignScheme(std::string_view text);

struct UrlCredentials {
  std::string userName;
  std::string password;
};

// The user name and password written before an "@" in the host part of an address, as in
// http://user:pass@host/. An address with only a port after ":" gives neither.
UrlCredentials ParseUrlCredentials(std::string_view url);

// The first failure of the start address of a recursive analysis, or nothing when it is
// acceptable.
std::optional<std::string> recursiveAddressError(const std::string& address);

}  // namespace murlo
