// GTK 3 + WebKitGTK backend of the host.
// Needs webkit2gtk-4.1 >= 2.40 and gtk+-3.0 >= 3.22 (pkg-config), Linux/X11 or Wayland.
#include "host/gtk/gtk_page_scheme.hpp"

#include <string>
#include <vector>

#include "host/page_origin.hpp"
#include "host/page_serving.hpp"

namespace tallyfold {
namespace {

// The user data is the address of the span given at registration, so each request reads the table
// through the caller's own object.
void answerPageRequest(WebKitURISchemeRequest* request, gpointer pages) {
  auto served = servePageRequest(*static_cast<const std::span<const PageFile>*>(pages),
                                 webkit_uri_scheme_request_get_uri(request));
  // The stream can be read after this function returns, so the body moves to the heap. The GBytes
  // borrows the vector's memory and deletes the vector when its last reference goes.
  auto* body = new std::vector<unsigned char>(std::move(served.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(),
      [](gpointer owned) { delete static_cast<std::vector<unsigned char>*>(owned); }, body);
  const auto size = static_cast<gint64>(g_bytes_get_size(bytes));
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream holds its own reference to the bytes.
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  g_object_unref(stream);
  const std::string contentType(served.contentType);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(served.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, contentType.c_str());
  // Without the explicit header fetch() sees no type, and WebAssembly's
  // streaming compile refuses the module.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType.c_str());
  // The response takes ownership of the headers, so they are not released here.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

}  // namespace

void registerPageScheme(WebKitWebContext* context, const std::span<const PageFile>& pages) {
  const std::string scheme(pageScheme);
  // The address of the span itself is stored, not a copy, so a temporary span must not be passed
  // even if its table lives on. The const_cast only satisfies gpointer; the callback restores the
  // const.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerPageRequest,
                                         const_cast<std::span<const PageFile>*>(&pages), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace tallyfold
