# Who publishes this build and where; override with -D when configuring. In a link, {id} stands for
# an app's id and {maker} for the maker's name. The defaults use a domain reserved for examples.
set(OMBRIN_MAKER_NAME "The Ombrin developers" CACHE STRING "The maker's name")
set(OMBRIN_APP_ID "org.example.ombrin" CACHE STRING "The app's id in its store")
set(OMBRIN_WEBSITE_URL "https://example.org/" CACHE STRING "The maker's web site")
set(OMBRIN_FACEBOOK_URL "https://example.org/facebook" CACHE STRING "The maker's Facebook page")
set(OMBRIN_TWITTER_URL "https://example.org/twitter" CACHE STRING "The maker's Twitter page")

foreach(store GooglePlay Amazon IOS Mac)
  string(TOUPPER ${store} upper)
  string(TOLOWER ${store} lower)
  set(OMBRIN_${upper}_APP_URL "https://example.org/${lower}/app?id={id}"
      CACHE STRING "An app's page in the ${store} store")
endforeach()

foreach(store GooglePlay IOS Mac Windows)
  string(TOUPPER ${store} upper)
  string(TOLOWER ${store} lower)
  set(OMBRIN_${upper}_MAKER_URL "https://example.org/${lower}/maker?name={maker}"
      CACHE STRING "The maker's page in the ${store} store")
endforeach()

set(OMBRIN_ITCH_MAKER_URL "https://example.org/itch/"
    CACHE STRING "The maker's page in the Itch store; an app's id is appended to it")
